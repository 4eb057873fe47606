#pragma once
// Links from records to outside files and programs (table Links): opening
// one, deleting one or all of a record, and whether a record has any.
//
// Kinds of record (HerkunftID): 11 address, 12 venue, 13 rental article,
// 14 item, 15 order, 16 numbered kit, 17 supplier offer, 25 employee of an
// address, 27 purchase article.
#include <QStringList>
#include <cstdint>

namespace data {

// Opens the link's file with the desktop's handler, or, for a path ending in
// ".exe" (in any case), starts that program after a question that shows its
// full path. A failure is reported in a message box; afterwards the link list
// window LinksAnzeigen is closed. When the link cannot be read, the failure
// is shown and the list window stays open.
void LinkÖffnen(std::int32_t linkID);

// After "Link wirklich löschen?" asks whether the linked file is to be
// deleted as well (Yes deletes exactly that one regular file) and marks the
// link deleted. Failures are passed over.
void LinkLöschen(std::int32_t linkID);

// For a record that is being deleted: when it has links, asks whether they
// are to be deleted; Yes asks about each linked file (program files are
// passed over) and marks every link of the record deleted. Failures are
// passed over.
void LinksLöschen(std::int32_t bezugID, std::int16_t herkunftID);

// LinksLöschen in steps, for a deletion that stores in one transaction and
// deletes files only after it has committed: the questions first (nothing
// changes), then the marking inside the caller's transaction (a failure goes
// to the caller), then the files the user chose.
struct Linklöschung {
    bool markieren = false;   // the user agreed to delete the links
    QStringList dateien;      // full paths of the files to delete as well
};
Linklöschung LinksLöschenFragen(std::int32_t bezugID, std::int16_t herkunftID);
void LinksAlsGelöschtMarkieren(std::int32_t bezugID, std::int16_t herkunftID);
void VerknüpfteDateienLöschen(const QStringList& dateien);

// True when the record has at least one link that is not deleted.
bool istLinkVorhanden(std::int16_t herkunftID, std::int32_t bezugID);

} // namespace data
