// The storage, maintenance and other-cost tabs of the cost frame. Each turns
// yearly and per-day figures into an amount per day of use of the article
// shown; its "Übernehmen" stores the tab's inputs together with the cost
// line. The storage figures (area and yearly cost of the store) are the
// company's, in the settings row "Lagerfläche"; the maintenance and other
// costs are the article's, one Artikelwartungskosten row, read when their
// tab opens: its "Übernehmen" writes only the fields changed, each compared
// with the value read.
//
// A storage cost that cannot be computed (a figure reads 0) shows 0.00, so
// that no article takes over the cost worked out for the one before.
#include "stock/bestand/bestandserfassung.h"

#include "core/geld.h"
#include "data/zahlwert.h"
#include "platform/dialogs/dialoge.h"
#include "stock/bestand/intern.h"

#include <QGroupBox>
#include <QLineEdit>

#include <cmath>

namespace stock {

namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kLagerfläche = QStringLiteral("Lagerfläche");
const QString kVoreinstellung = QStringLiteral("Text eingeben");

Wert betrag(const QLineEdit* feld) { return Wert(zahl(feld)); }

// The maintenance fields and their columns.
struct Spalte {
    int feld;
    const char* name;
};
constexpr Spalte kWartung[] = {{14, "RegelWartung"}, {13, "Verschleiß"}, {15, "Reparaturen"}, {11, "Sonstiges"}};
// The other-cost lines: amount field and column, description field and column.
constexpr Spalte kSonstigeBeträge[] = {{21, "Sonstiges1"}, {22, "Sonstiges2"}, {20, "Sonstiges3"}, {18, "Sonstiges4"}};
constexpr Spalte kSonstigeTexte[] = {{24, "Sonsttext1"}, {23, "Sonsttext2"}, {25, "Sonsttext3"}, {26, "Sonsttext4"}};

// The article's row of maintenance and other costs.
data::GehalteneZeile wartungszeile(long artikel)
{
    return {QStringLiteral("Artikelwartungskosten"), QStringLiteral("ArtikelID"), artikel,
            {{QStringLiteral("HerkunftID"), Wert(static_cast<std::int16_t>(1))}},
            QStringLiteral("Die Kosten des Artikels sind nicht mehr vorhanden."), false};
}


// What tab 2 or 3 stores in each of its columns.
QList<Feldeingabe> kosteneingaben(const Bestandserfassung& f, int index)
{
    QList<Feldeingabe> e;
    const auto betragAus = [&](const Spalte& s) {
        e.append({QString::fromUtf8(s.name), f.Text47[s.feld]->text(), betrag(f.Text47[s.feld])});
    };
    if (index == 2) {
        for (const Spalte& s : kWartung) betragAus(s);
        return e;
    }
    for (int i = 0; i < 4; ++i) {
        betragAus(kSonstigeBeträge[i]);
        const QString text = leerAlsBlank(f.Text47[kSonstigeTexte[i].feld]->text());
        e.append({QString::fromUtf8(kSonstigeTexte[i].name), text, Wert(text)});
    }
    return e;
}

QStringList kostenspalten(int index)
{
    QStringList spalten;
    for (const Spalte& s : kWartung)
        if (index == 2) spalten << QString::fromUtf8(s.name);
    for (int i = 0; index == 3 && i < 4; ++i)
        spalten << QString::fromUtf8(kSonstigeBeträge[i].name) << QString::fromUtf8(kSonstigeTexte[i].name);
    return spalten;
}

} // namespace

QString intern::kostentabGeändert(int index)
{
    return index == 2 ? QStringLiteral("Die Wartungskosten wurden inzwischen an einem anderen Arbeitsplatz geändert!")
                      : QStringLiteral("Die sonstigen Kosten wurden inzwischen an einem anderen Arbeitsplatz geändert!");
}

void Bestandserfassung::kostentabLesen(int index, long artikel)
{
    eingabeLesen(kostentabGelesen_[index - 2], wartungszeile(artikel), kostenspalten(index), kostentabGeändert(index));
}

void Bestandserfassung::kostentabGezeigtMerken(int index)
{
    QHash<QString, QString> gezeigt = gezeigteTexte(kosteneingaben(*this, index));
    // A description shown as the preset over an empty one is stored as
    // shown, like one typed.
    const auto& b = kostentabGelesen_[index - 2];
    for (const Spalte& s : kSonstigeTexte) {
        const QString spalte = QString::fromUtf8(s.name);
        if (index == 3 && Text47[s.feld]->text() == kVoreinstellung &&
            (b ? b->gelesen(spalte) : Wert()).alsText().trimmed().isEmpty())
            gezeigt.insert(spalte, QString());
    }
    kostentabGezeigt_[index - 2] = gezeigt;
}

void Bestandserfassung::Command34_Click(int index)
{
    if (index < 0 || index > 3) return;
    Frame12[index]->raise();
    const Wert artikel(static_cast<std::int32_t>(artikelID()));
    try {
        if (index == 1) {
            Text47[9]->setText(Text47[0]->text());
            Command40_Click(0);
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT Einstellung, Text2, EinstellID FROM Einstellungen WHERE Text = ?"), {kLagerfläche});
            flächeGelesen_ = rs.eof() ? Wert() : rs.feld(0);
            lagerkostenGelesen_ = rs.eof() ? Wert() : rs.feld(1);
            flächeID_ = rs.eof() ? 0 : rs.feld(2).alsGanzzahl();
            if (!rs.eof()) {
                Text47[7]->setText(rs.feld(0).alsText());
                Text47[8]->setText(rs.feld(1).alsGetrimmterText());
            } else {
                Text47[7]->setText(
                    dialogs::eingabe(QStringLiteral("Geben Sie die verfügbare Lagerfläche ein!"), QStringLiteral("Vorbix"))
                        .value_or(QString()));
                Text47[8]->setText(dialogs::eingabe(QStringLiteral("Geben Sie die jährlichen Kosten für Ihr Lager ein!"),
                                                    QStringLiteral("Vorbix"))
                                       .value_or(QString()));
            }
            flächeGezeigt_ = Text47[7]->text();
            lagerkostenGezeigt_ = Text47[8]->text();
            const Wert stapel = db().einzelwert(
                QStringLiteral("SELECT [Stapelhöhe] FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {artikel});
            stapelhöheGelesen_ = stapel;
            Text47[10]->setText(stapel.istNull() ? QStringLiteral("1") : stapel.alsText());
            LagerkostenRechnen();
        } else if (index == 2) {
            // The tab's entry begins with the row as stored.
            kostentabLesen(index, artikel.alsGanzzahl());
            const auto& b = kostentabGelesen_[0];
            for (const Spalte& s : kWartung) {
                const Wert w = b ? b->gelesen(QString::fromUtf8(s.name)) : Wert();
                Text47[s.feld]->setText(w.istNull() ? QStringLiteral("0") : formatZahl(w.alsDouble(), 2));
            }
            Text47[12]->setText(Text47[0]->text());
            Wartungskostenausrechnen();
            kostentabGezeigtMerken(index);
        } else if (index == 3) {
            for (const Spalte& s : kSonstigeTexte) Text47[s.feld]->setText(kVoreinstellung);
            for (int i = 18; i <= 22; ++i) Text47[i]->setText(formatZahl(0, 2));
            Text47[17]->setText(Text47[0]->text());
            kostentabLesen(index, artikel.alsGanzzahl());
            if (const auto& b = kostentabGelesen_[1]) {
                for (const Spalte& s : kSonstigeBeträge) {
                    const Wert w = b->gelesen(QString::fromUtf8(s.name));
                    if (!w.istNull()) Text47[s.feld]->setText(formatZahl(w.alsDouble(), 2));
                }
                // A description stored empty (one blank) keeps the preset.
                for (const Spalte& s : kSonstigeTexte) {
                    const QString t = b->gelesen(QString::fromUtf8(s.name)).alsText();
                    if (!t.trimmed().isEmpty()) Text47[s.feld]->setText(t);
                }
            }
            SonstigesRechnen();
            kostentabGezeigtMerken(index);
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
}

void Bestandserfassung::Command40_Click(int index)
{
    const double länge = zahl(Text18), breite = zahl(Text19), höhe = zahl(Text20);
    const double fläche = index == 0 ? länge * breite : index == 1 ? breite * höhe : länge * höhe;
    Text47[6]->setText(formatZahl(fläche, 2));
}

void Bestandserfassung::LagerkostenRechnen()
{
    const double fläche = zahl(Text47[6]), vorhanden = zahl(Text47[7]), kosten = zahl(Text47[8]);
    const double stapel = zahl(Text47[10]), tage = zahl(Text47[9]);
    if (fläche == 0 || vorhanden == 0 || kosten == 0 || stapel == 0 || tage == 0) {
        Text47[5]->setText(formatZahl(0, 2));
        return;
    }
    Text47[5]->setText(formatZahl(kosten / vorhanden * fläche / stapel / tage, 2));
}

void Bestandserfassung::Wartungskostenausrechnen()
{
    const double tage = zahl(Text47[12]);
    if (tage == 0) return;  // the days of use are never 0 once the frame is open
    Text47[16]->setText(
        formatZahl(zahl(Text47[13]) + (zahl(Text47[15]) + zahl(Text47[14]) + zahl(Text47[11])) / tage, 2));
}

void Bestandserfassung::SonstigesRechnen()
{
    // Yearly amounts only when positive, spread over the days of use; the
    // amounts per day of use whatever their sign.
    const double tage = zahl(Text47[17]);
    double summe = 0;
    for (int jährlich : {21, 22})
        if (zahl(Text47[jährlich]) > 0 && tage != 0) summe += core::währung(zahl(Text47[jährlich]) / tage);
    summe += core::währung(zahl(Text47[20])) + core::währung(zahl(Text47[18]));
    Text47[19]->setText(formatZahl(core::währung(summe), 2));
}

QList<QPair<QString, Wert>> Bestandserfassung::lagerflächeGeändert() const
{
    const bool ohneZeile = flächeGelesen_.istNull() && lagerkostenGelesen_.istNull();
    QList<QPair<QString, Wert>> geändert;
    if (ohneZeile || Text47[7]->text() != flächeGezeigt_)
        geändert.append({QStringLiteral("Einstellung"), Wert(static_cast<std::int32_t>(std::lround(zahl(Text47[7]))))});
    if (ohneZeile || Text47[8]->text() != lagerkostenGezeigt_)
        geändert.append({QStringLiteral("Text2"), Wert(leerAlsBlank(Text47[8]->text()))});
    return geändert;
}

data::Schreibausgang Bestandserfassung::lagerflächeSpeichern(QHash<QString, Wert>& stand)
{
    // Only the storage figures typed into: what another workstation stored
    // in the other stays.
    QList<data::Feldänderung> felder;
    for (const auto& [spalte, wert] : lagerflächeGeändert())
        felder << data::Feldänderung{spalte, wert,
                                     spalte == QStringLiteral("Einstellung") ? flächeGelesen_ : lagerkostenGelesen_};
    if (felder.isEmpty()) return data::Schreibausgang::geschrieben;
    const auto gespeichert = [&](const QString& wo, const Wert& wert) {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Einstellung, Text2 FROM Einstellungen WHERE ") + wo, {wert});
        stand.insert(QStringLiteral("Einstellung"), rs.eof() ? Wert() : rs.feld(0));
        stand.insert(QStringLiteral("Text2"), rs.eof() ? Wert() : rs.feld(1));
        return !rs.eof();
    };
    if (flächeID_ > 0) {
        const data::GehalteneZeile zeile{QStringLiteral("Einstellungen"), QStringLiteral("EinstellID"), flächeID_,
                                         {{QStringLiteral("Text"), Wert(kLagerfläche)}},
                                         QStringLiteral("Die Lagerfläche wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                                         false};
        const auto ausgang = data::felderSchreiben(db(), zeile, felder, false);
        // Refused, the tab shows both figures as stored now.
        if (ausgang != data::Schreibausgang::geschrieben) gespeichert(QStringLiteral("EinstellID = ?"), Wert(flächeID_));
        return ausgang;
    }
    // No settings row when the tab read them: one stored meanwhile is not
    // overwritten; otherwise it is appended.
    if (gespeichert(QStringLiteral("Text = ?"), Wert(kLagerfläche))) return data::Schreibausgang::geändert;
    db().ausführen(QStringLiteral("INSERT INTO Einstellungen (Text2, Einstellung, Text) VALUES (?, ?, ?)"),
                   {leerAlsBlank(Text47[8]->text()), static_cast<std::int32_t>(std::lround(zahl(Text47[7]))), kLagerfläche});
    return data::Schreibausgang::geschrieben;
}

data::Schreibausgang Bestandserfassung::kostentabSpeichern(int index, long artikel)
{
    const Wert id(static_cast<std::int32_t>(artikel));
    const QList<Feldeingabe> eingaben = kosteneingaben(*this, index);
    return eingabenSchreiben(wartungszeile(artikel), kostentabGelesen_[index - 2], eingaben, kostentabGezeigt_[index - 2], [&] {
        // No row yet: it is appended with every field of the tab.
        QStringList spalten, marken;
        QList<Wert> werte;
        for (const Feldeingabe& e : eingaben) {
            spalten << QStringLiteral("[%1]").arg(e.spalte);
            marken << QStringLiteral("?");
            werte << e.wert;
        }
        db().ausführen(QStringLiteral("INSERT INTO Artikelwartungskosten (%1, ArtikelID, HerkunftID) VALUES (%2, ?, 1)")
                           .arg(spalten.join(QStringLiteral(", ")), marken.join(QStringLiteral(", "))),
                       werte << id);
    });
}

} // namespace stock
