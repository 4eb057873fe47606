#pragma once
// The address book of the main database: addresses, their contact persons and
// employees, the personal data of staff, and the properties of addresses.
namespace schema {

// Adressen with the placeholder address 1 " Kein Adressat" and the own company
// 2 " Unser Betrieb"; stores the own company as this workstation's branch
// (settings User/Standort = "2").
void AdressenTabelleAnlegen();
void AbteilungenTabelleAnlegen();
void MitarbeiterTabelleAnlegen();
void PersonaldatenTabelleAnlegen();
void EigenschaftenTabelleAnlegen();
void AdressenEigenschaftenTabelleAnlegen();

} // namespace schema
