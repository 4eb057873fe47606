// The venue shown and the rest of the program: its web page and mail.
#include "venues/saeleerfassung.h"

#include "venues/intern.h"
#include "data/hilfen.h"

#include <QLineEdit>

namespace venues {

using namespace intern;

void Säleerfassung::Text3_DblClick()
{
    // Only a web address opens; anything else typed there opens nothing.
    data::webadresseÖffnen(Text3->text());
}

void Säleerfassung::Text4_DblClick() { data::MailprogrammÖffnen(Text4->text(), this); }

} // namespace venues
