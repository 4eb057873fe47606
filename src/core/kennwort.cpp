/*
 * Turns passwords into salted PBKDF2 text and checks typed ones against it. zerlegen decides the
 * path: a value it can split is checked by deriving the key again, while another non-blank value
 * is compared as clear text and, on a match, handed back hashed. The administrator functions read
 * their row in Einstellungen through adminzeileLesen, so checking, asking and setting agree on
 * which row counts.
 */
#include "core/kennwort.h"

#include "core/zustand.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <optional>

namespace core {

using platform::db::Wert;

namespace {

// Stored form: "pbkdf2$<iterations>$<salt base64>$<key base64>", PBKDF2 with
// HMAC-SHA256, a random salt per password. About 83 characters.
const QString kKennung = QStringLiteral("pbkdf2");
// Each stored value carries its own count, so a new figure here applies to new hashes and leaves
// the old ones valid.
constexpr int kIterationen = 120000;
// Must stay a multiple of 4: kennwortHash fills the salt in 32-bit words, 16 / 4 = 4 of them.
constexpr int kSaltlänge = 16;
// zerlegen accepts no other key length. With a changed figure the hashes already stored would
// count as clear text longer than maxKennwortlänge, and their passwords would be refused.
constexpr int kSchlüssellänge = 32;
// A stored value with more iterations than this is not ours (and would take
// minutes to check).
constexpr int kHöchstIterationen = 10000000;

QByteArray ableiten(const QString& kennwort, const QByteArray& salt, int iterationen)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, kennwort.toUtf8(), salt, iterationen,
                                              kSchlüssellänge);
}

// Compares without stopping at the first difference.
bool gleichInKonstanterZeit(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

struct Hashteile {
    int iterationen = 0;
    QByteArray salt;
    QByteArray schlüssel;
};

std::optional<Hashteile> zerlegen(const QString& gespeichert)
{
    // Base64 has no '$', so a complete value gives exactly four parts.
    const QStringList teile = gespeichert.split(QLatin1Char('$'));
    if (teile.size() != 4 || teile[0] != kKennung) return std::nullopt;
    bool ok = false;
    const int iterationen = teile[1].toInt(&ok);
    if (!ok || iterationen < 1 || iterationen > kHöchstIterationen) return std::nullopt;
    // Without this option the decoder would skip invalid characters, and a damaged value could
    // still pass as a hash.
    const auto salt = QByteArray::fromBase64Encoding(teile[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto schlüssel =
        QByteArray::fromBase64Encoding(teile[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !schlüssel || salt.decoded.isEmpty() || schlüssel.decoded.size() != kSchlüssellänge)
        return std::nullopt;
    return Hashteile{iterationen, salt.decoded, schlüssel.decoded};
}

// The administrator password row: the first one (lowest EinstellID) that
// holds a password. When two workstations set it at once, all read the same.
struct Adminzeile {
    Wert id;
    QString passwort;
};

std::optional<Adminzeile> adminzeileLesen()
{
    auto rs = zustand().Datenbank.öffneRecordset(
        QStringLiteral("SELECT EinstellID, Passwort FROM Einstellungen WHERE Text = 'Passwort' ORDER BY EinstellID"));
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const QString passwort = rs.feld(1).alsText();
        if (!passwort.trimmed().isEmpty()) return Adminzeile{rs.feld(0), passwort};
    }
    return std::nullopt;
}

} // namespace

// The salt is new on each call, so hashing the same password twice gives different texts; a typed
// password can be checked only through kennwortPrüfen, not by comparing hashes.
QString kennwortHash(const QString& kennwort)
{
    QByteArray salt(kSaltlänge, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltlänge / 4);
    return kKennung + QLatin1Char('$') + QString::number(kIterationen) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(ableiten(kennwort, salt, kIterationen).toBase64());
}

bool istKennwortHash(const QString& gespeichert)
{
    return zerlegen(gespeichert).has_value();
}

bool kennwortPrüfen(const QString& eingabe, const QString& gespeichert, QString* neuerHash)
{
    if (gespeichert.trimmed().isEmpty()) return false;
    // neuerHash is left alone here, which tells administratorPasswortPrüfen that there is nothing
    // to store.
    if (const auto teile = zerlegen(gespeichert))
        return gleichInKonstanterZeit(ableiten(eingabe, teile->salt, teile->iterationen), teile->schlüssel);
    // Clear text from an older database: never longer than a typed password.
    if (gespeichert.size() > maxKennwortlänge) return false;
    if (!gleichInKonstanterZeit(eingabe.toUtf8(), gespeichert.toUtf8())) return false;
    if (neuerHash) *neuerHash = kennwortHash(eingabe);
    return true;
}

Adminprüfung administratorPasswortPrüfen(const QString& eingabe)
{
    const auto zeile = adminzeileLesen();
    if (!zeile) return Adminprüfung::keinPasswort;
    QString neuerHash;
    if (!kennwortPrüfen(eingabe, zeile->passwort, &neuerHash)) return Adminprüfung::abgelehnt;
    if (!neuerHash.isEmpty())
        zustand().Datenbank.ausführen(QStringLiteral("UPDATE Einstellungen SET Passwort = ? WHERE EinstellID = ?"),
                                      {neuerHash, zeile->id});
    return Adminprüfung::akzeptiert;
}

bool administratorPasswortGesetzt()
{
    return adminzeileLesen().has_value();
}

bool administratorPasswortSetzen(const QString& kennwort)
{
    auto& db = zustand().Datenbank;
    // Derived before the transaction begins, so the slow 120000 rounds do not hold it open.
    const QString hash = kennwortHash(kennwort);
    platform::db::Transaktion t(db);
    // Asked inside the transaction, so that the check and the write belong together; leaving here
    // skips bestätigen.
    if (adminzeileLesen()) return false;
    // A row without a password (an older database) is filled instead of a
    // second row being added.
    const Wert leer = db.einzelwert(
        QStringLiteral("SELECT Min(EinstellID) FROM Einstellungen WHERE Text = 'Passwort'"));
    // Min over no rows is Null, which means there is no row to fill. Otherwise the row is known to
    // be blank, as adminzeileLesen has just found no password in any.
    if (leer.istNull())
        db.ausführen(QStringLiteral("INSERT INTO Einstellungen (Einstellung, [Text], Text2, Passwort) "
                                    "VALUES (0, 'Passwort', ' ', ?)"),
                     {hash});
    else
        db.ausführen(QStringLiteral("UPDATE Einstellungen SET Passwort = ? WHERE EinstellID = ?"), {hash, leer});
    t.bestätigen();
    return true;
}

} // namespace core
