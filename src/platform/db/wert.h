#pragma once
// One field value as the database holds it: Null, a whole number, a floating
// point number, a text or binary data. Booleans are whole numbers (-1 true,
// 0 false); Date/Time values are day numbers (see tageszahl.h).
#include "platform/db/tageszahl.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <variant>

namespace platform::db {

// Four decimals, halves to even, as a Currency column stores a number
// (10.00005 -> 10.0000, 10.00015 -> 10.0002). Every write into a Currency
// column and every Currency figure the program works out use it.
double währungRunden(double betrag);

class Wert {
public:
    Wert() = default;                                   // Null
    Wert(int v) : v_(static_cast<std::int64_t>(v)) {}
    Wert(long v) : v_(static_cast<std::int64_t>(v)) {}
    Wert(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Wert(unsigned v) : v_(static_cast<std::int64_t>(v)) {}
    Wert(double v) : v_(v) {}
    Wert(bool v) : v_(static_cast<std::int64_t>(v ? -1 : 0)) {}
    Wert(const QString& v) : v_(v) {}
    Wert(QString&& v) : v_(std::move(v)) {}
    Wert(const char* v) : v_(QString::fromUtf8(v)) {}
    Wert(const QByteArray& v) : v_(v) {}
    Wert(const QDate& d) : v_(tageszahl(d)) {}
    Wert(const QDateTime& d) : v_(tageszahl(d)) {}

    static Wert null() { return Wert(); }
    // A Currency value: the amount brought to four decimals as a Currency
    // column stores it (währungRunden). Action SQL does so itself with a value
    // it assigns to a Currency field as it stands (`Feld = ?`, VALUES (?)).
    static Wert währung(double betrag);

    bool istNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool istGanzzahl() const { return std::holds_alternative<std::int64_t>(v_); }
    bool istZahl() const { return istGanzzahl() || std::holds_alternative<double>(v_); }
    bool istText() const { return std::holds_alternative<QString>(v_); }
    bool istBinär() const { return std::holds_alternative<QByteArray>(v_); }

    // Conversions. Null gives 0, false or empty text; a text is read as a number
    // when it holds one (leading blanks ignored, point as decimal separator).
    std::int64_t alsGanzzahl() const;
    int alsInt() const { return static_cast<int>(alsGanzzahl()); }
    double alsDouble() const;
    bool alsBool() const { return alsDouble() != 0.0; }
    // Text form: whole numbers as digits, other numbers with a point and at most
    // 15 significant digits, Null as empty text.
    QString alsText() const&;
    // The same of a value that is not needed afterwards (a field just read):
    // its text is handed over, not shared.
    QString alsText() &&
    {
        if (auto p = std::get_if<QString>(&v_)) return std::move(*p);
        return std::as_const(*this).alsText();
    }
    // Text trimmed of surrounding blanks (stored empty texts are one blank).
    QString alsGetrimmterText() const { return alsText().trimmed(); }
    QByteArray alsBinär() const;
    QDate alsDatum() const { return istNull() ? QDate() : datumAus(alsDouble()); }
    QDateTime alsDatumZeit() const { return istNull() ? QDateTime() : datumZeitAus(alsDouble()); }

    bool operator==(const Wert& o) const { return v_ == o.v_; }

    using Variante = std::variant<std::monostate, std::int64_t, double, QString, QByteArray>;
    const Variante& variante() const { return v_; }

private:
    Variante v_;
};

} // namespace platform::db
