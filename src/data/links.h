#pragma once
// Links from records to outside files and programs (table Links): opening
// one, deleting one or all of a record, and whether a record has any.
//
// Kinds of record (HerkunftID): 11 address, 12 venue, 13 rental article,
// 14 item, 15 order, 16 numbered kit, 17 supplier offer, 25 employee of an
// address, 27 purchase article.
#include <QStringList>

class QWidget;

#include <cstdint>

namespace data {

// Opens the link's file with the desktop's handler, or, for a path ending in
// ".exe" (in any case), starts that program after a question that shows its
// full path. A failure is reported in a message box; afterwards the link list
// window LinksAnzeigen is closed. When the link cannot be read, the failure
// is shown and the list window stays open.
void LinkÖffnen(std::int32_t linkID);

// Fills the link editor (LinksErstellen) for a change of a record's link,
// the one a list of that record (kind and id) named: its title, name, path
// and keys, the record and then the link's id, which begins the edit there
// (a link that is no longer that record's is told there and not changed).
// False when the link is not that record's live link; a failing read goes
// on to the caller (DbFehler).
bool LinkeditorFüllen(QWidget* editor, std::int32_t linkID, std::int16_t herkunftID, std::int32_t bezugID);

// After "Link wirklich löschen?" asks whether the linked file is to be
// deleted as well, marks the link deleted and then, on Yes, deletes exactly
// that one regular file. Failures are passed over; a link that could not be
// marked keeps its file.
void LinkLöschen(std::int32_t linkID);

// For a record that is being deleted: when it has links, asks whether they
// are to be deleted; Yes asks about each linked file (program files are
// passed over), marks every link of the record deleted and then deletes the
// files chosen. Failures are passed over.
void LinksLöschen(std::int32_t bezugID, std::int16_t herkunftID);

// LinksLöschen in three steps, for a deletion that stores the record's rows
// in one transaction and deletes files only after it has committed.
struct Linklöschung {
    std::int32_t bezugID = 0;
    std::int16_t herkunftID = 0;
    bool markieren = false;  // the user agreed to delete the links
    QStringList dateien;     // full paths of the linked files to delete
};
// Asks LinksLöschen's questions and changes nothing. Links that cannot be
// read are passed over: no question, nothing to mark.
Linklöschung LinksLöschenFragen(std::int32_t bezugID, std::int16_t herkunftID);
// Marks every link of the record deleted when the user agreed; a failure goes
// to the caller.
void LinksLöschenMarkieren(const Linklöschung& löschung);
// Deletes the files chosen, each only when it is a regular file; a file that
// cannot be deleted stays.
void LinkdateienLöschen(const Linklöschung& löschung);

// True when the record has at least one link that is not deleted.
bool istLinkVorhanden(std::int16_t herkunftID, std::int32_t bezugID);

} // namespace data
