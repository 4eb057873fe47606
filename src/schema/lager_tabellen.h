#pragma once
// Where material is when it is not out on an order: container types,
// containers and their contents, storage places, the article contents of the
// storage places, and staged material.

namespace schema {

void ContainertypenTabelleAnlegen();   // Containertypen
void ContainerTabelleAnlegen();        // Container
void ContainerinhaltTabelleAnlegen();  // Containerinhalt
void LagerorteTabelleAnlegen();        // Lagerorte
// ArtkelLager, empty (data::ArtkelLagerAnlegen fills a newly made one).
void ArtkelLagerTabelleAnlegen();
void BereitgestelltesTabelleAnlegen(); // Bereitgestelltes

} // namespace schema
