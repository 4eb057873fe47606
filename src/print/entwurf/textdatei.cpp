/*
 * Encodes document wordings as Windows-1252 text files, reads back their first line, and supplies
 * the file name and built-in wording for each signature text. Writing encodes the whole text in
 * memory before the target is opened, so a character that cannot be stored leaves an existing file
 * untouched. Creating a file goes through the same writing path, but gives way to a file that
 * already has content. Reading is more lenient than writing: it also accepts UTF-8, with or
 * without a byte order mark.
 */
#include "print/entwurf/textdatei.h"

#include "core/zustand.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace print {

QString dokumenttextPfad(const QString& dateiname) { return core::datenpfadDatei(dateiname); }

// No value has two causes: the code page is unavailable, or the text holds a character outside it.
// dokumenttextSchreiben tells them apart.
std::optional<QByteArray> windows1252(const QString& text)
{
    // Qt names this code page only through ICU, so the encoder is made and
    // checked rather than looked up.
    QStringEncoder kodierer("windows-1252");
    if (!kodierer.isValid())
        return std::nullopt;
    QByteArray inhalt = kodierer.encode(text);
    // The encoder puts a substitute for a character it cannot map and carries on, so only this
    // check keeps altered text from being returned as good.
    if (kodierer.hasError())
        return std::nullopt;
    return inhalt;
}

// False means either that something is already there or that the writing failed; the caller cannot
// tell which.
bool dokumenttextAnlegen(const QString& pfad, const QString& text)
{
    // A file of no bytes holds no text: the wording takes its place.
    const QFileInfo info(pfad);
    // A directory of that name also counts as taken. A missing path or a file of 0 bytes goes on
    // to be written.
    if (info.exists() && !(info.isFile() && info.size() == 0))
        return false;
    return dokumenttextSchreiben(pfad, text);
}

bool dokumenttextSchreiben(const QString& pfad, const QString& text, QString* fehler)
{
    // The line end makes even an empty text a file of 2 bytes, which dokumenttextAnlegen then
    // leaves alone.
    const auto inhalt = windows1252(text + QStringLiteral("\r\n"));
    if (!inhalt) {
        // An empty text has no character to fail on, so a failure here can only come from the
        // missing encoder.
        if (fehler && !windows1252(QString())) {
            *fehler = QStringLiteral("Der Zeichensatz Windows-1252 steht nicht zur Verfügung.");
        } else if (fehler) {
            // The first character the code page has no place for.
            QString zeichen;
            // A surrogate pair is tested as one character, since half of one never encodes. For
            // "a" followed by an emoji, i = 0 passes with n = 1, then i = 1 fails with n = 2 and
            // both units go into the message.
            for (qsizetype i = 0; i < text.size() && zeichen.isEmpty(); ++i) {
                const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                if (!windows1252(text.mid(i, n)))
                    zeichen = text.mid(i, n);
                i += n - 1;
            }
            *fehler = QStringLiteral("Das Zeichen \"%1\" kann in der Textdatei nicht gespeichert werden.").arg(zeichen);
        }
        return false;
    }
    // The new file takes the old one's place only when it is written whole;
    // one left unfinished is thrown away.
    QSaveFile datei(pfad);
    // Opened without the text flag, so the line end already in the bytes is not translated a
    // second time on Windows.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(*inhalt) != inhalt->size() || !datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    return true;
}

// An empty result stands for a file that cannot be opened as well as for an empty first line.
QString dokumenttextErsteZeile(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QByteArray inhalt = datei.readAll();
    QString text;
    if (inhalt.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(inhalt.mid(3));
    } else {
        // UTF-8 is tried first because it shows its errors, while nearly any bytes pass as
        // Windows-1252. "für" stored as 66 FC 72 fails here, as FC never occurs in UTF-8, and is
        // decoded again as Windows-1252.
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(inhalt);
        if (utf8.hasError()) {
            QStringDecoder ansi("windows-1252");
            // Latin-1 differs from Windows-1252 only in 80 to 9F, so umlauts survive this fallback
            // but a euro sign does not.
            text = ansi.isValid() ? QString(ansi.decode(inhalt)) : QString::fromLatin1(inhalt);
        }
    }
    const qsizetype ende = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return ende < 0 ? text : text.left(ende);
}

// Any typ other than 201 means the other side. Both sides usually share one file name, and an
// empty wording marks the side without a built-in text.
Unterschriftstext unterschriftstext(std::int32_t entwurfID, int typ)
{
    const bool kunde = typ == 201;
    switch (entwurfID) {
    case 1:
        return {QStringLiteral("Bestätigungstext.txt"),
                kunde ? QStringLiteral(
                            "Der Mieter erklärt durch seine Unterschrift, dass er die aufgelisteten Gegenstände in "
                            "einwandfreiem und sauberem Zustand erhalten hat und diese nach Beendigung der Mietzeit "
                            "zurückgibt. Er verpflichtet sich für Beschädigung, Verschmutzung oder unsachgemäß "
                            "aufgewickelte Kabel die entstehenden Nachsorge- oder Reparaturkosten in vollem Umfang zu "
                            "übernehmen. Der Mieter erkennt unsere Vermietbedingungen an.")
                      : QString(),
                true};
    case 2:
        return {QStringLiteral("Rückgabetext.txt"),
                kunde ? QStringLiteral("Der Empfänger erklärt durch seine Unterschrift, dass die aufgelisteten "
                                       "Gegenstände in einwandfreiem Zustand zurückgegeben wurden.")
                      : QString(),
                true};
    case 3:
        return {QStringLiteral("Nachlieferungstext.txt"),
                kunde ? QStringLiteral(
                            "Der Kunde bestätigt durch seine Unterschrift, dass er die aufgelisteten Geräte nicht "
                            "rechtzeitig zurückgebracht hat. Er verpflichtet sich die Geräte umgehend nachzuliefern. "
                            "Der Kunde ist darüber informiert, dass wir einen zusätzlichen Mietzins für die "
                            "verlängerte Mietdauer berechnen.")
                      : QString(),
                true};
    case 4:
        return {QStringLiteral("Unterschrift.txt"), kunde ? QStringLiteral("Hiermit bestätige ich den Auftrag") : QString(),
                true};
    // The purchase order and its cancellation keep their texts in the
    // designer; no document prints them.
    case 6:
        return {QStringLiteral("EinkaufBestellung.txt"),
                kunde ? QStringLiteral("Wir bitten um schnellstmögliche Lieferung.") : QString(), false};
    case 7:
        return {QStringLiteral("Bestellstorno.txt"),
                kunde ? QStringLiteral("Wir bitten die mit der Stornierung verbundenen Umstände zu entschuldigen.")
                      : QString(),
                false};
    // The dry-hire contract has a text for each side: the customer accepts the
    // terms, the company promises the equipment.
    case 8:
        if (kunde)
            return {QStringLiteral("DryhireVertrag.txt"),
                    QStringLiteral("Der Mieter verpflichtet sich, die gemieteten Geräte ordnungsgemäß zu behandeln, "
                                   "einzusetzen und vor Beschädigungen zu schützen. Das Kabelmaterial ist gereinigt, "
                                   "aufgerollt und sortiert zurückzubringen! Es gelten unsere beigefügten allgemeinen "
                                   "Geschäftsbedingungen."),
                    true};
        return {QStringLiteral("eigeneUnterschrift.txt"),
                QStringLiteral("Wir verpflichten uns die aufgelisteten Geräte zum angegebenen Zeitpunkt in "
                               "einwandfreiem Zustand zu Abholung bereitzuhalten."),
                true};
    case 10: return {QStringLiteral("EntnahmescheinUnterschriftstext.txt"), QString(), true};
    // Reversed from the other layouts: here the customer's side is the one without wording.
    case 25:
        return {QStringLiteral("Arbeitsstundennachweis.txt"),
                kunde ? QString() : QStringLiteral("Unterschrift des Mitarbeiters"), true};
    default: return {};
    }
}

} // namespace print
