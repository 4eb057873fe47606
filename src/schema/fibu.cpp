#include "schema/fibu.h"

#include "platform/dialogs/dialoge.h"
#include "schema/vorgabezeilen.h"
#include "core/zustand.h"

#include "platform/db/anwesenheit.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

namespace schema {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;
using platform::db::Transaktion;
using platform::db::Verbindung;
namespace fn = platform::db::fehlernummer;

namespace {

Verbindung& fibu() { return core::zustand().FibuDatenbank; }

FeldDef lang(const char* name) { return FeldDef::von(QString::fromUtf8(name), Feldtyp::Long); }
FeldDef typ(const char* name, Feldtyp t) { return FeldDef::von(QString::fromUtf8(name), t); }

} // namespace

QList<FeldDef> artikelKontenFelder(bool idAlsAutoNummer)
{
    return {idAlsAutoNummer ? FeldDef::autoNummer(QStringLiteral("ID")) : lang("ID"),
            lang("ChargenID"),
            lang("ArtikelID"),
            typ("Eingang", Feldtyp::Double),
            typ("Preis", Feldtyp::Currency),
            typ("Länge", Feldtyp::Double),
            typ("Breite", Feldtyp::Double),
            typ("Höhe", Feldtyp::Double),
            FeldDef::text(QStringLiteral("Buchungstext"), 50),
            typ("LSDatum", Feldtyp::DatumZeit),
            lang("BNr"),
            lang("LieferantID"),
            lang("Gegen"),
            lang("PersonalID"),
            typ("Datum", Feldtyp::DatumZeit),
            lang("ProjektID")};
}

namespace {

const QString kEinstellungen = QStringLiteral("Einstellungen");
const QString kJournal = QStringLiteral("FibuJournal");
const QString kKonten = QStringLiteral("FibuKonten");
const QString kArtikelKonten = QStringLiteral("ArtikelKonten");
const QString kKontoDaten = QStringLiteral("FibuKontoDaten");

TabellenDef einstellungenDef()
{
    return TabellenDef{kEinstellungen,
                       {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::text(QStringLiteral("Text"), 50),
                        lang("Wert")},
                       {}};
}

TabellenDef journalDef()
{
    return TabellenDef{kJournal,
                       {FeldDef::autoNummer(QStringLiteral("ID")), lang("KontoSoll"), lang("KontoHaben"),
                        lang("KontoSteuer"), typ("Datum", Feldtyp::DatumZeit),
                        FeldDef::text(QStringLiteral("Buchungssatz"), 50), typ("BetragSoll", Feldtyp::Currency),
                        typ("BetragHaben", Feldtyp::Currency), typ("BetragSteuerSoll", Feldtyp::Currency),
                        typ("BetragSteuerHaben", Feldtyp::Currency)},
                       {}};
}

TabellenDef kontenDef()
{
    return TabellenDef{kKonten,
                       {lang("ID"), lang("SteuerID"), FeldDef::text(QStringLiteral("Kontobezeichnung"), 50),
                        FeldDef::text(QStringLiteral("Automatiktext"), 50), lang("BilanzID"), lang("GUV"),
                        lang("EÜR"), lang("BWA")},
                       {QStringLiteral("ID")}};
}

TabellenDef artikelKontenDef()
{
    return TabellenDef{kArtikelKonten, artikelKontenFelder(true), {QStringLiteral("ID"), QStringLiteral("ArtikelID")}};
}

TabellenDef kontoDatenDef(const QString& name, FeldDef id)
{
    return TabellenDef{name,
                       {id, lang("Konto"), lang("Gegenkonto"), typ("Datum", Feldtyp::DatumZeit),
                        typ("Soll", Feldtyp::Currency), typ("Haben", Feldtyp::Double),
                        FeldDef::text(QStringLiteral("Text"), 50)},
                       {QStringLiteral("Konto")}};
}

// The postings of one booking share its voucher number.
TabellenDef kontoDatenDef() { return kontoDatenDef(kKontoDaten, FeldDef::zähler(QStringLiteral("ID"))); }

// The five tables in the order in which a new file gets them.
QList<TabellenDef> fibuTabellen()
{
    return {einstellungenDef(), journalDef(), kontenDef(), artikelKontenDef(), kontoDatenDef()};
}

const QStringList& kontenFelder()
{
    static const QStringList f{QStringLiteral("ID"),        QStringLiteral("SteuerID"), QStringLiteral("Kontobezeichnung"),
                               QStringLiteral("Automatiktext"), QStringLiteral("BilanzID"), QStringLiteral("GUV"),
                               QStringLiteral("EÜR"),       QStringLiteral("BWA")};
    return f;
}

// The default chart of accounts, in its order.
const QList<QList<platform::db::Wert>>& kontenplan()
{
    static const QList<QList<platform::db::Wert>> k{
        {400, 0, "Betriebsausstattung", " ", 0, 0, 0, 0},
        {1000, 0, "Kasse", " ", 0, 0, 0, 0},
        {1200, 0, "Bankkonto", " ", 0, 0, 0, 0},
        {1570, 0, "Anrechenbare Vorsteuer 7%", " ", 0, 0, 0, 0},
        {1571, 0, "Anrechenbare Vorsteuer 19%", " ", 0, 0, 0, 0},
        {3400, 11, "Versandkosten Einkauf 19% VSt.", "Versandkosten Einkauf 19% VSt.", 0, 0, 0, 0},
        {3401, 0, "Versandkosten Einkauf 0% VSt.", "Versandkosten Einkauf 0% VSt.", 0, 0, 0, 0},
        {3402, 0, "Versandkosten Einkauf 7% VSt.", "Versandkosten Einkauf 7% VSt.", 0, 0, 0, 0},
        {3403, 0, "Versandkosten Einkauf 19% VSt.", "Versandkosten Einkauf 19% VSt.", 0, 0, 0, 0},
        {3970, 0, "Bestand Waren", " ", 0, 0, 0, 0},
        {4000, 0, "Materialverbrauch für Aufträge", " ", 0, 0, 0, 0},
        {4001, 0, "Materialverbrauch für Reparaturen an Anlagen", " ", 0, 0, 0, 0},
        {4002, 0, "Materialverbrauch für Wartungsarbeiten", " ", 0, 0, 0, 0}};
    return k;
}

// The accounts of the default chart that the file's chart lacks.
QList<QList<platform::db::Wert>> fehlendeKonten(Verbindung& v)
{
    QSet<qint64> da;
    for (auto rs = v.öffneRecordset(QStringLiteral("SELECT ID FROM FibuKonten")); !rs.eof(); rs.nächsterDatensatz())
        if (!rs.feld(0).istNull()) da.insert(rs.feld(0).alsGanzzahl());
    QList<QList<platform::db::Wert>> fehlt;
    for (const auto& konto : kontenplan())
        if (!da.contains(konto.first().alsGanzzahl())) fehlt << konto;
    return fehlt;
}

bool zählerDa(Verbindung& v)
{
    return !v.einzelwert(QStringLiteral("SELECT ID FROM Einstellungen WHERE ID = 1")).istNull();
}

// Whether the file has everything a new one gets: the five tables, the
// voucher counter and every account of the default chart.
bool vollständig(Verbindung& v)
{
    for (const TabellenDef& t : fibuTabellen())
        if (!v.tabelleExistiert(t.name)) return false;
    return zählerDa(v) && fehlendeKonten(v).isEmpty();
}

// The next voucher number of a file whose counter row is missing: one
// above every number its bookings used.
std::int64_t nächsteFreieNummer(Verbindung& v)
{
    std::int64_t höchste = 0;
    for (const char* sql : {"SELECT Max(ID) FROM FibuJournal", "SELECT Max(ID) FROM FibuKontoDaten",
                            "SELECT Max(BNr) FROM ArtikelKonten"}) {
        const auto w = v.einzelwert(QString::fromUtf8(sql));
        if (!w.istNull()) höchste = std::max<std::int64_t>(höchste, w.alsGanzzahl());
    }
    return höchste + 1;
}

// Gives the file what it lacks of a new one: the missing tables, the
// counter row and the accounts of the default chart; what it holds stays.
// A new, empty file becomes a whole one. Inside the caller's transaction.
void vervollständigen(Verbindung& v)
{
    for (const TabellenDef& t : fibuTabellen())
        if (!v.tabelleExistiert(t.name)) v.tabelleAnlegen(t);
    if (!zählerDa(v))
        v.ausführen(QStringLiteral("INSERT INTO Einstellungen (ID, [Text], Wert) VALUES (1, ?, ?)"),
                    {QStringLiteral("nächste B.Nr."), static_cast<long long>(nächsteFreieNummer(v))});
    const auto fehlt = fehlendeKonten(v);
    if (!fehlt.isEmpty()) vorgabezeilenAnfügen(v, kKonten, kontenFelder(), fehlt);
}

// Completes a file left half made (by a workstation stopped while it
// created the file) in one transaction; the check is made again under the
// write lock, so that two workstations do not both complete it.
void vervollständigenWennNötig(Verbindung& v)
{
    if (vollständig(v)) return;
    Transaktion t(v);
    if (vollständig(v)) return;
    vervollständigen(v);
    t.bestätigen();
}

// The table in the file FibuDatenbank holds, with the seed rows of a new
// file; an existing table stays as it is.
void tabelleMitVorgaben(Verbindung& v, const TabellenDef& def)
{
    if (v.tabelleExistiert(def.name)) return;
    v.tabelleAnlegen(def);
    if (def.name == kEinstellungen)
        v.ausführen(QStringLiteral("INSERT INTO Einstellungen ([Text], Wert) VALUES (?, 1)"), {QStringLiteral("nächste B.Nr.")});
    else if (def.name == kKonten)
        vorgabezeilenAnfügen(v, kKonten, kontenFelder(), kontenplan());
}

bool kontoDatenAlteForm(Verbindung& v)
{
    if (!v.tabelleExistiert(kKontoDaten)) return false;
    const auto felder = v.felder(kKontoDaten);
    return !felder.isEmpty() && felder[0].autoWert && !felder[0].wiederholbar;
}

// Brings a file of the earlier form to the present one when it is opened.
void umstellenBeimÖffnen(Verbindung& v)
{
    try {
        fibuKontoDatenUmstellen(v);
    } catch (const DbFehler&) {
        // Passed over: the file stays as it was (another workstation may hold
        // it), its readers work as before, and the next opening tries again.
    }
}

// --- a new file, made whole under another name and then put in place

QString anlagevorsatz(const QString& datei) { return QFileInfo(datei).fileName() + QStringLiteral(".anlage-"); }

void entfernen(const QString& datei)
{
    for (const QString& f : {datei, datei + QStringLiteral("-journal"), datei + QStringLiteral(".sperre")})
        QFile::remove(f);
}

// Files a workstation left behind when it was stopped while it made a
// year's file; one that a workstation is making now is held and stays.
void liegengebliebeneEntfernen(const QString& datei)
{
    const QDir ordner = QFileInfo(datei).absoluteDir();
    const QString vorsatz = anlagevorsatz(datei);
    for (const QString& name : ordner.entryList({vorsatz + QLatin1Char('*')}, QDir::Files)) {
        if (name.endsWith(QStringLiteral("-journal")) || name.endsWith(QStringLiteral(".sperre"))) continue;
        const QString rest = ordner.filePath(name);
        try {
            const auto frei = platform::db::Anwesenheit::belegen(QFileInfo(rest).canonicalFilePath(), true, false);
            entfernen(rest);
        } catch (const DbFehler&) {
            // Being made right now by another workstation.
        }
    }
}

[[noreturn]] void nichtAngelegt(const QString& datei, int fehler)
{
    throw DbFehler(fn::PfadNichtGefunden, QStringLiteral("Die Datei '%1' konnte nicht angelegt werden: %2")
                                              .arg(QDir::toNativeSeparators(datei), QString::fromLocal8Bit(std::strerror(fehler))));
}

void ordnerSichern(const QString& datei)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(datei).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the new name survives a power failure; where it cannot be synced, it is passed over
    ::close(fd);
}

// Puts the finished file under the year's name unless a file of that name
// has come into being meanwhile: false then, and the finished file stays.
bool unterDenNamen(const QString& fertig, const QString& datei)
{
    const QByteArray von = QFile::encodeName(fertig);
    const QByteArray nach = QFile::encodeName(datei);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) nichtAngelegt(datei, errno);
#endif
    // A file system that cannot rename without replacing: a link fails as well
    // when the name exists.
    if (::link(von.constData(), nach.constData()) == 0) {
        ::unlink(von.constData());
        return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) nichtAngelegt(datei, errno);
    // Neither: the name is tested just before.
    if (QFileInfo::exists(datei)) return false;
    if (::rename(von.constData(), nach.constData()) != 0) nichtAngelegt(datei, errno);
    return true;
}

// The whole new file under a name of its own beside the year's file, closed
// and held (so that no other workstation takes it for one left behind)
// until `gehalten` is let go.
struct FertigeDatei {
    QString pfad;
    std::unique_ptr<platform::db::Anwesenheit> gehalten;
};

// The year a year's file is named for; empty for another name.
QString jahrDerDatei(const QString& datei)
{
    const QString name = QFileInfo(datei).fileName();
    const QString jahr = name.mid(3, 4);
    if (!name.startsWith(QStringLiteral("fib"), Qt::CaseInsensitive) || !fibuJahrGültig(jahr) || jahr == QStringLiteral("0000"))
        return QString();
    return jahr;
}

// Last year's file beside the file `datei` of `jahr`, opened read only, when it exists and has a
// ledger; none otherwise.
std::optional<Verbindung> vorjahresdatei(const QString& datei, const QString& jahr)
{
    const QString vorjahr = QString::number(jahr.toInt() - 1).rightJustified(4, QLatin1Char('0'));
    Verbindung alt;
    try {
        alt = Verbindung::öffnen(QFileInfo(datei).absoluteDir().filePath(QStringLiteral("fib") + vorjahr + QStringLiteral(".mdb")),
                                 false, true);
    } catch (const DbFehler& f) {
        if (f.nummer() == fn::DateiNichtGefunden) return std::nullopt;  // no last year: the new one starts empty
        throw;
    }
    if (!alt.tabelleExistiert(kArtikelKonten)) return std::nullopt;
    return alt;
}

bool vortragAusstehend(Verbindung& v)
{
    return !v.einzelwert(QStringLiteral("SELECT ID FROM Einstellungen WHERE [Text] = ?"), {vortragAusstehendText()}).istNull();
}

// Last year's stock goes into a new year's file as part of its making. A file made before its
// year has begun (a receipt invoiced in the new year and booked in the old) would take the stock
// of that day and miss what goes out until the year ends: it is marked instead, and takes the
// stock at its first opening in its own year (vortragNachholen).
void vortragBeimAnlegen(Verbindung& neu, const QString& datei)
{
    const QString jahr = jahrDerDatei(datei);
    if (jahr.isEmpty()) return;
    if (jahr.toInt() > QDate::currentDate().year()) {
        neu.ausführen(QStringLiteral("INSERT INTO Einstellungen ([Text], Wert) VALUES (?, 0)"), {vortragAusstehendText()});
        return;
    }
    if (auto alt = vorjahresdatei(datei, jahr)) vortragSchreiben(*alt, neu, jahr.toInt());
}

// A file made ahead of its year, opened in its year or later: last year's stock as it ended is
// carried into it and the mark goes, in one transaction whose write lock keeps a second
// workstation from carrying it as well.
void vortragNachholen(Verbindung& v, const QString& datei)
{
    const QString jahr = jahrDerDatei(datei);
    if (jahr.isEmpty() || jahr.toInt() > QDate::currentDate().year()) return;
    try {
        if (!vortragAusstehend(v)) return;
        Transaktion t(v);
        if (!vortragAusstehend(v)) return;  // another workstation was first
        if (auto alt = vorjahresdatei(datei, jahr)) vortragSchreiben(*alt, v, jahr.toInt());
        v.ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE [Text] = ?"), {vortragAusstehendText()});
        t.bestätigen();
    } catch (const DbFehler&) {
        // Passed over (another workstation may hold the file): it keeps its mark, and the next
        // opening carries the stock.
    }
}

FertigeDatei fertigeDatei(const QString& datei)
{
    FertigeDatei fertig;
    fertig.pfad = QFileInfo(datei).absoluteDir().filePath(
        anlagevorsatz(datei) + QString::number(QRandomGenerator::system()->generate64(), 16));
    try {
        Verbindung v = Verbindung::anlegen(fertig.pfad);
        Transaktion t(v);
        vervollständigen(v);
        vortragBeimAnlegen(v, datei);
        t.bestätigen();
        fertig.gehalten = platform::db::Anwesenheit::belegen(QFileInfo(fertig.pfad).canonicalFilePath(), false, false);
        v.schließen();
    } catch (...) {
        fertig.gehalten.reset();
        entfernen(fertig.pfad);
        throw;
    }
    return fertig;
}

// Makes the year's file whole or not at all: a fault or a stop on the way
// leaves no file of that name. When another workstation made it meanwhile,
// that one stays and this one is dropped.
void dateiAnlegen(const QString& datei)
{
    const QString ordner = QFileInfo(datei).absolutePath();
    if (!QFileInfo(ordner).isDir() || !QFileInfo(ordner).isWritable())
        throw DbFehler(fn::PfadNichtGefunden, QStringLiteral("Der Pfad '%1' wurde nicht gefunden.").arg(QDir::toNativeSeparators(ordner)));
    if (QFileInfo::exists(datei)) return;
    liegengebliebeneEntfernen(datei);
    FertigeDatei fertig = fertigeDatei(datei);
    bool gestellt = false;
    try {
        gestellt = unterDenNamen(fertig.pfad, datei);
    } catch (...) {
        fertig.gehalten.reset();
        entfernen(fertig.pfad);
        throw;
    }
    fertig.gehalten.reset();
    entfernen(fertig.pfad);
    if (gestellt) ordnerSichern(datei);
}

// A year's file of no bytes at all was left by a workstation stopped just
// after it had begun the file: it holds nothing, and a whole one takes its
// place, while no other workstation has it open.
void leereDateiErsetzen(const QString& datei)
{
    const auto allein = platform::db::Anwesenheit::belegen(QFileInfo(datei).canonicalFilePath(), true, false);
    if (QFileInfo(datei).size() != 0) return;  // another workstation was first
    FertigeDatei fertig = fertigeDatei(datei);
    const bool ersetzt = ::rename(QFile::encodeName(fertig.pfad).constData(), QFile::encodeName(datei).constData()) == 0;
    const int fehler = errno;
    fertig.gehalten.reset();
    entfernen(fertig.pfad);
    if (!ersetzt) nichtAngelegt(datei, fehler);
    ordnerSichern(datei);
}

bool leer(const QString& datei)
{
    const QFileInfo fi(datei);
    return fi.exists() && fi.isFile() && fi.size() == 0;
}

// Opens the year's file that exists; one left half made is completed first.
Verbindung vorhandeneÖffnen(const QString& datei)
{
    Verbindung v;
    try {
        v = Verbindung::öffnen(datei);
    } catch (const DbFehler& f) {
        if (f.nummer() != fn::KeineDatenbank || !leer(datei)) throw;
        leereDateiErsetzen(datei);
        v = Verbindung::öffnen(datei);
    }
    vervollständigenWennNötig(v);
    umstellenBeimÖffnen(v);
    vortragNachholen(v, datei);
    return v;
}

Verbindung öffnenOderAnlegen(const QString& datei, bool anlegen)
{
    try {
        return vorhandeneÖffnen(datei);
    } catch (const DbFehler& f) {
        if (!anlegen || f.nummer() != fn::DateiNichtGefunden) throw;
    }
    dateiAnlegen(datei);
    return vorhandeneÖffnen(datei);
}

// "FehlerNr", the number as number text, a carriage return, the text.
void öffnenFehlgeschlagen(const DbFehler& f)
{
    platform::dialogs::meldung(QStringLiteral("FehlerNr ") + core::zahltext(f.nummer()) + QLatin1Char('\r') + f.text());
}

} // namespace

void FibuEinstellungenAnlegen() { tabelleMitVorgaben(fibu(), einstellungenDef()); }
void FibuJournalAnlegen() { tabelleMitVorgaben(fibu(), journalDef()); }
void FibuKontenAnlegen() { tabelleMitVorgaben(fibu(), kontenDef()); }
void FibuArtikelKontenAnlegen() { tabelleMitVorgaben(fibu(), artikelKontenDef()); }
void FibuKontoDatenAnlegen() { tabelleMitVorgaben(fibu(), kontoDatenDef()); }

void fibuKontoDatenUmstellen(Verbindung& v)
{
    if (!kontoDatenAlteForm(v)) return;
    Transaktion t(v);
    if (!kontoDatenAlteForm(v)) return;  // another workstation was first
    const QString spalten = QStringLiteral("ID, Konto, Gegenkonto, Datum, Soll, Haben, [Text]");
    const QString zwischen = QStringLiteral("FibuKontoDatenUmstellung");
    if (v.tabelleExistiert(zwischen)) v.tabelleLöschen(zwischen);
    v.tabelleAnlegen(kontoDatenDef(zwischen, lang("ID")));
    v.ausführen(QStringLiteral("INSERT INTO ") + zwischen + QStringLiteral(" (") + spalten
                + QStringLiteral(") SELECT ") + spalten + QStringLiteral(" FROM FibuKontoDaten"));
    v.tabelleLöschen(kKontoDaten);
    v.tabelleAnlegen(kontoDatenDef());
    v.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (") + spalten + QStringLiteral(") SELECT ") + spalten
                + QStringLiteral(" FROM ") + zwischen + QStringLiteral(" ORDER BY ID"));
    v.tabelleLöschen(zwischen);
    t.bestätigen();
}

bool fibuJahrGültig(const QString& jahr)
{
    return jahr.size() == 4
           && std::all_of(jahr.begin(), jahr.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString fibuDatei(const QString& jahr)
{
    if (!fibuJahrGültig(jahr))
        throw DbFehler(fn::Unbekannt, QStringLiteral("„%1“ ist keine vierstellige Jahreszahl.").arg(jahr));
    return core::datenpfadDatei(QStringLiteral("fib") + jahr + QStringLiteral(".mdb"));
}

Verbindung fibuVerbindung(const QString& jahr, bool anlegen) { return öffnenOderAnlegen(fibuDatei(jahr), anlegen); }

Verbindung eigeneFibuVerbindung(const QString& jahr)
{
    FibuDatenbankÖffnen(jahr);
    return std::move(fibu());
}

void FibuDatenbankAnlegen(const QString& jahr)
{
    auto& z = core::zustand();
    try {
        const QString datei = fibuDatei(jahr);
        dateiAnlegen(datei);
        z.FibuDatenbank = vorhandeneÖffnen(datei);
    } catch (const DbFehler& f) {
        z.FibuDatenbank = Verbindung();
        öffnenFehlgeschlagen(f);
    }
}

void FibuDatenbankÖffnen(const QString& jahr)
{
    auto& z = core::zustand();
    try {
        z.FibuDatenbank = vorhandeneÖffnen(fibuDatei(jahr));
        return;
    } catch (const DbFehler& f) {
        z.FibuDatenbank = Verbindung();
        if (f.nummer() != fn::DateiNichtGefunden) {
            öffnenFehlgeschlagen(f);
            return;
        }
    }
    FibuDatenbankAnlegen(jahr);
}

} // namespace schema
