#pragma once
// Where material is when it is not out on an order: container types,
// containers and their contents, storage places, the article contents of the
// storage places, and staged material.

namespace schema {

void ContainertypenTabelleAnlegen();   // Containertypen
void ContainerTabelleAnlegen();        // Container
void ContainerinhaltTabelleAnlegen();  // Containerinhalt
void LagerorteTabelleAnlegen();        // Lagerorte
// ArtkelLager; a newly made table is filled once with all stock present at
// place -1 ("unbekannt"): the rows of Bestand and every live sale article.
void ArtkelLagerTabelleAnlegen();
void BereitgestelltesTabelleAnlegen(); // Bereitgestelltes

} // namespace schema
