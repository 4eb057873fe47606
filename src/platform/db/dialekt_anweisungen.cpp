// The statements of the dialect translator: SELECT (with UNION, TOP and INTO),
// TRANSFORM, INSERT with its column list, UPDATE and DELETE, whose inner joins
// are flattened into the form SQLite takes, and the FROM clauses they read.
#include "platform/db/dialekt_intern.h"

namespace platform::db::dialekt::intern::übersetzen {

namespace {

// Words that may follow a table name and so are no alias there.
bool istJoinWort(const QString& w)
{
    // Keeps the LEFT in "A LEFT JOIN B" from being read as an alias of A.
    static const char* const wörter[] = {"INNER", "LEFT", "RIGHT", "FULL", "CROSS", "OUTER"};
    for (const char* k : wörter)
        if (w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Statements

Übersetzung Übersetzer::anweisung()
{
    while (!t_.empty() && t_.back().art == TokenArt::Zeichen && t_.back().text == u';') t_.pop_back();
    // Trailing semicolons are gone by now, so a text of nothing but ";" counts as empty too.
    if (t_.empty()) syntaxfehler(QStringLiteral("Die Anweisung ist leer."), quelle_);

    Übersetzung ü;
    if (istWort("SELECT")) {
        QString into;
        ü.sql = select(nullptr, &into);
        // SQLite has no SELECT ... INTO: "SELECT a INTO Neu FROM T" becomes CREATE TABLE Neu AS
        // SELECT a FROM T.
        if (!into.isEmpty()) ü.sql = QStringLiteral("CREATE TABLE ") + into + QStringLiteral(" AS ") + ü.sql;
    } else if (istWort("TRANSFORM")) {
        // Replaces the whole result, because a cross-tab fills kreuz and leaves sql empty.
        ü = transform();
    } else if (istWort("INSERT")) {
        // insert and update return the SQL and also write the target table and the parameter
        // fields straight into ü.
        ü.sql = insert(ü);
    } else if (istWort("UPDATE")) {
        ü.sql = update(ü);
    } else if (istWort("DELETE")) {
        ü.sql = löschen();
    } else {
        fehler(QStringLiteral("unbekannte Anweisung"));
    }
    // The statement methods stop at the first token they have no use for; this check turns such a
    // remainder into an error instead of dropping it.
    if (!amEnde()) fehler(QStringLiteral("unerwarteter Text"));
    return ü;
}

QString Übersetzer::select(SelectInfo* info, QString* into)
{
    std::vector<Kern> teile;
    QStringList verbinder;
    // Only the first part gets info and into, since the first SELECT of a UNION names the result
    // columns. An INTO in a later part meets a null pointer in selectKern and is refused.
    teile.push_back(selectKern(info, into));
    while (istWort("UNION")) {
        ++i_;
        verbinder << (nimmWort("ALL") ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION "));
        teile.push_back(selectKern(nullptr, nullptr));
    }
    QString sql;
    if (teile.size() == 1) {
        sql = teile[0].sql;
    } else {
        // SQLite allows LIMIT only at the end of a compound SELECT, so a part with TOP is wrapped
        // in a subquery: "SELECT TOP 2 a FROM A UNION SELECT b FROM B" becomes SELECT * FROM
        // (SELECT a FROM A LIMIT 2) UNION SELECT b FROM B.
        for (size_t k = 0; k < teile.size(); ++k) {
            if (k > 0) sql += verbinder[static_cast<int>(k - 1)];
            if (teile[k].top.isEmpty())
                sql += teile[k].sql;
            else
                sql += QStringLiteral("SELECT * FROM (") + teile[k].sql + QStringLiteral(" LIMIT ") + teile[k].top + u')';
        }
    }
    // Read after all parts are joined, so in a UNION the order holds for the whole result and not
    // for the last part.
    if (istWort("ORDER") && istWort("BY", 1)) {
        i_ += 2;
        sql += QStringLiteral(" ORDER BY ") + liste(true);
    }
    // TOP stands at the front of the text but LIMIT must follow ORDER BY, which is why selectKern
    // returns the number apart from the SQL. A LIMIT written next to TOP is not read here.
    if (teile.size() == 1 && !teile[0].top.isEmpty()) {
        sql += QStringLiteral(" LIMIT ") + teile[0].top;
    } else if (nimmWort("LIMIT")) {
        sql += QStringLiteral(" LIMIT ") + wert(ausdruck()).sql;
        if (nimmWort("OFFSET")) sql += QStringLiteral(" OFFSET ") + wert(ausdruck()).sql;
    }
    return sql;
}

Übersetzer::Kern Übersetzer::selectKern(SelectInfo* info, QString* into)
{
    erwarteWort("SELECT");
    Kern k;
    QString sql = QStringLiteral("SELECT ");
    // Loops so that the words before the column list may come in any order, as in DISTINCT TOP 5
    // or TOP 5 DISTINCT. DISTINCTROW and ALL are read and leave nothing in the SQL.
    for (;;) {
        if (nimmWort("DISTINCT")) {
            sql += QStringLiteral("DISTINCT ");
        } else if (nimmWort("DISTINCTROW") || nimmWort("ALL")) {
        } else if (istWort("TOP") && an(1) && an(1)->art == TokenArt::Zahl) {
            // TOP counts as the keyword only with a number behind it; otherwise it is left to the
            // column list, where it may be a field name.
            ++i_;
            const Token* n = an();
            // The number goes into LIMIT as written, so 1.5 and 1e3 are both refused.
            if (n->text.contains(u'.') || n->text.contains(u'e', Qt::CaseInsensitive))
                fehler(QStringLiteral("ganze Zahl nach TOP erwartet"));
            k.top = n->text;
            ++i_;
            if (istWort("PERCENT")) fehler(QStringLiteral("TOP … PERCENT wird nicht unterstützt"));
        } else {
            break;
        }
    }
    sql += selectListe(info);
    if (istWort("INTO")) {
        if (!into) fehler(QStringLiteral("INTO ist hier nicht erlaubt"));
        ++i_;
        *into = sqlName(nimmNamenTeil());
    }
    if (nimmWort("FROM")) sql += QStringLiteral(" FROM ") + von();
    if (nimmWort("WHERE")) sql += QStringLiteral(" WHERE ") + ausdruck().sql;
    if (istWort("GROUP") && istWort("BY", 1)) {
        i_ += 2;
        sql += QStringLiteral(" GROUP BY ") + liste(false);
    }
    if (nimmWort("HAVING")) sql += QStringLiteral(" HAVING ") + ausdruck().sql;
    k.sql = sql;
    return k;
}

// Serves plain SELECTs, which use the returned text, and cross-tabs, which take the expressions
// and names through köpfe and namen. Those two lists grow together, one entry per column, because
// kreuztabelleAuflösen pairs them by index.
QString Übersetzer::selectListe(SelectInfo* info, QStringList* köpfe, QStringList* namen)
{
    QStringList teile;
    do {
        if (istZeichen("*")) {
            ++i_;
            teile << QStringLiteral("*");
            // The names behind * are unknown here, so insert cannot build a column list from them
            // and leaves the order to SQLite. The continue below still runs the loop's condition,
            // which takes the comma.
            if (info) info->alleBenannt = false;
            if (köpfe) fehler(QStringLiteral("* ist in einer Kreuztabelle nicht erlaubt"));
            continue;
        }
        if (istNameToken() && istZeichen(".", 1) && istZeichen("*", 2)) {
            const QString tabelle = sqlName(nimmNamenTeil());
            i_ += 2;
            teile << tabelle + QStringLiteral(".*");
            if (info) info->alleBenannt = false;
            if (köpfe) fehler(QStringLiteral("* ist in einer Kreuztabelle nicht erlaubt"));
            continue;
        }
        const Ausdruck a = ausdruck();
        QString sql = kollationiert(a).sql;
        QString name = a.spalte ? a.name : QString();
        if (nimmWort("AS")) {
            name = nimmNamenTeil();
            // The expression is stored before AS is added, since kreuztabelleAuflösen appends the
            // name itself.
            if (köpfe) köpfe->append(sql);
            sql += QStringLiteral(" AS ") + sqlName(name);
        } else if (köpfe) {
            köpfe->append(sql);
        }
        // Without an alias a plain column keeps its own name, and any other expression is named by
        // its SQL, taken from a and not from the collated text.
        if (namen) namen->append(name.isEmpty() ? a.sql : name);
        if (info) {
            if (name.isEmpty()) info->alleBenannt = false;
            info->namen << name;
        }
        teile << sql;
    } while (nimmZeichen(","));
    return teile.join(QStringLiteral(", "));
}

QString Übersetzer::insert(Übersetzung& ü)
{
    erwarteWort("INSERT");
    erwarteWort("INTO");
    ü.zielTabelle = nimmNamenTeil();
    QString sql = QStringLiteral("INSERT INTO ") + sqlName(ü.zielTabelle);
    bool spaltenGenannt = false;
    QStringList felder;
    // "(" followed by SELECT opens a bracketed query, not a column list.
    if (istZeichen("(") && !istWort("SELECT", 1)) {
        ++i_;
        QStringList spalten;
        do {
            QString n = nimmNamenTeil();
            // In T.Feld the first name was the table; only the field is kept.
            if (nimmZeichen(".")) n = nimmNamenTeil();
            felder << n;
            spalten << sqlName(n);
        } while (nimmZeichen(","));
        erwarteZeichen(")");
        sql += QStringLiteral(" (") + spalten.join(QStringLiteral(", ")) + u')';
        spaltenGenannt = true;
    }
    if (nimmWort("VALUES")) {
        erwarteZeichen("(");
        QStringList werte;
        do {
            const Ausdruck w = ausdruck();
            // Records only a value that is a bare ?, paired with the field at the same place in
            // the column list. "INSERT INTO T (A, B) VALUES (5, ?)" gives parameter 0 and field B,
            // as one value has been read before it. Without a column list felder is empty and
            // nothing is recorded.
            if (w.parameter >= 0 && werte.size() < felder.size())
                ü.parameterFelder.push_back({w.parameter, felder[werte.size()]});
            werte << wert(w).sql;
        } while (nimmZeichen(","));
        erwarteZeichen(")");
        return sql + QStringLiteral(" VALUES (") + werte.join(QStringLiteral(", ")) + u')';
    }
    bool geklammert = nimmZeichen("(");
    if (!istWort("SELECT")) fehler(QStringLiteral("VALUES oder SELECT erwartet"));
    // Without a column list the engine appends by the names of the result
    // columns; SQLite goes by position, so the names become the column list.
    SelectInfo info;
    // The null pointer makes an INTO inside the inserted query an error.
    const QString auswahl = select(&info, nullptr);
    if (geklammert) erwarteZeichen(")");
    // "INSERT INTO T SELECT B, A FROM S" gets the list (B, A), so B reaches field B wherever it
    // stands in T. A * or one unnamed column is enough to leave the list out, since a partial list
    // would not match the number of values.
    if (!spaltenGenannt && info.alleBenannt && !info.namen.isEmpty()) {
        QStringList spalten;
        for (const QString& n : info.namen) spalten << sqlName(n);
        sql += QStringLiteral(" (") + spalten.join(QStringLiteral(", ")) + u')';
    }
    return sql + u' ' + auswahl;
}

QString Übersetzer::update(Übersetzung& ü)
{
    erwarteWort("UPDATE");
    FlacheQuelle q;
    flach(q);
    // flach appends tables from left to right and adds at least one or throws, so the front is the
    // leftmost table and the one updated. Its name is empty if it is a subquery.
    const Tabelle ziel = q.tabellen.front();
    if (ziel.name.isEmpty()) fehler(QStringLiteral("Tabelle erwartet"));
    ü.zielTabelle = ziel.name;
    erwarteWort("SET");
    QStringList zuweisungen;
    do {
        QString feld = nimmNamenTeil();
        if (nimmZeichen(".")) {
            const QString vor = feld;
            feld = nimmNamenTeil();
            // A prefix may be the target's name or its alias, in any case; a field of a joined
            // table can be read in the value but not set.
            if (vor.compare(ziel.name, Qt::CaseInsensitive) != 0 && vor.compare(ziel.alias, Qt::CaseInsensitive) != 0)
                fehler(QStringLiteral("nur Felder der Tabelle %1 können gesetzt werden").arg(ziel.name));
        }
        erwarteZeichen("=");
        const Ausdruck w = ausdruck();
        if (w.parameter >= 0) ü.parameterFelder.push_back({w.parameter, feld});
        // The prefix is dropped, because SQLite takes only bare column names on the left side of
        // SET.
        zuweisungen << sqlName(feld) + QStringLiteral(" = ") + wert(w).sql;
    } while (nimmZeichen(","));
    QString sql = QStringLiteral("UPDATE ") + ziel.sql + QStringLiteral(" SET ") + zuweisungen.join(QStringLiteral(", "));
    QStringList bedingungen = q.bedingungen;
    // The target must not be repeated in FROM, or SQLite would join it to itself, so the list
    // starts at the second table. In outline, "UPDATE A INNER JOIN B ON A.x = B.x SET A.y = B.y
    // WHERE B.z > 1" becomes UPDATE A SET y = B.y FROM B WHERE (A.x = B.x) AND (B.z > 1).
    if (q.tabellen.size() > 1) {
        QStringList weitere;
        for (size_t k = 1; k < q.tabellen.size(); ++k) weitere << q.tabellen[k].sql;
        sql += QStringLiteral(" FROM ") + weitere.join(QStringLiteral(", "));
    }
    if (nimmWort("WHERE")) bedingungen << ausdruck().sql;
    if (!bedingungen.isEmpty()) {
        if (bedingungen.size() == 1) {
            sql += QStringLiteral(" WHERE ") + bedingungen.front();
        } else {
            // AND binds tighter than OR, so a condition such as a OR b needs its brackets once
            // others are joined to it.
            for (QString& b : bedingungen) b = u'(' + b + u')';
            sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
        }
    }
    return sql;
}

QString Übersetzer::löschen()
{
    erwarteWort("DELETE");
    QString ziel; // the table named between DELETE and FROM, if any
    // "DELETE * FROM T" is accepted; the * has no meaning for the result.
    if (nimmZeichen("*")) {
    } else if (istNameToken() && istZeichen(".", 1) && istZeichen("*", 2)) {
        ziel = nimmNamenTeil();
        i_ += 2;
    } else if (istNameToken() && istWort("FROM", 1)) {
        ziel = nimmNamenTeil();
    }
    erwarteWort("FROM");
    FlacheQuelle q;
    flach(q);
    QString bedingung;
    if (nimmWort("WHERE")) bedingung = ausdruck().sql;
    if (q.tabellen.size() == 1) {
        if (q.tabellen.front().name.isEmpty()) fehler(QStringLiteral("Tabelle erwartet"));
        QString sql = QStringLiteral("DELETE FROM ") + q.tabellen.front().sql;
        if (!bedingung.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingung;
        return sql;
    }
    // With joins: the rows of the target table that the joined selection finds.
    const Tabelle* t = &q.tabellen.front();
    // Without a named target the leftmost table loses the rows. A table with an alias is found by
    // the alias alone, as its own name is hidden within the statement.
    if (!ziel.isEmpty()) {
        t = nullptr;
        for (const Tabelle& k : q.tabellen)
            if (k.alias.compare(ziel, Qt::CaseInsensitive) == 0 || (k.alias.isEmpty() && k.name.compare(ziel, Qt::CaseInsensitive) == 0))
                t = &k;
        if (!t) syntaxfehler(QStringLiteral("Die Tabelle %1 steht nicht in FROM.").arg(ziel), quelle_);
    }
    if (t->name.isEmpty()) syntaxfehler(QStringLiteral("Aus einer Unterabfrage kann nicht gelöscht werden."), quelle_);
    QStringList alle;
    for (const Tabelle& k : q.tabellen) alle << k.sql;
    QStringList bedingungen = q.bedingungen;
    if (!bedingung.isEmpty()) bedingungen << bedingung;
    for (QString& b : bedingungen) b = u'(' + b + u')';
    // SQLite's DELETE knows no join, so a subquery collects the rowids and the outer statement
    // uses the real table name, while the alias exists only inside. "DELETE a.* FROM A AS a INNER
    // JOIN B ON a.x = B.x" becomes, in outline, DELETE FROM A WHERE rowid IN (SELECT a.rowid FROM
    // A AS a, B WHERE (a.x = B.x)). The target therefore has to be a table with a rowid.
    QString sql = QStringLiteral("DELETE FROM ") + sqlName(t->name) + QStringLiteral(" WHERE rowid IN (SELECT ") +
                  sqlName(t->alias.isEmpty() ? t->name : t->alias) + QStringLiteral(".rowid FROM ") +
                  alle.join(QStringLiteral(", "));
    if (!bedingungen.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    return sql + u')';
}

Übersetzung Übersetzer::transform()
{
    erwarteWort("TRANSFORM");
    // The headings are read on the connection without bound values.
    for (const Token& t : t_)
        if (t.art == TokenArt::Parameter)
            syntaxfehler(QStringLiteral("Eine Kreuztabelle nimmt keine Parameter (?)."), quelle_);
    Kreuztabelle k;
    // The cell is read twice: as it stands and with the filter mark on every aggregate.
    const size_t anfang = i_;
    k.wertAusdruck = wert(ausdruck()).sql;
    // Back to the start of the cell for the second reading.
    i_ = anfang;
    zellenFilter_ = true;
    k.zellenAusdruck = wert(ausdruck()).sql;
    // Switched off before the rest is read, or the mark would also reach aggregates outside the
    // cell, where nothing replaces it.
    zellenFilter_ = false;
    // A name given to the cell is read and dropped, since the columns are named by their headings.
    if (nimmWort("AS")) nimmNamenTeil();

    erwarteWort("SELECT");
    nimmWort("DISTINCTROW");
    selectListe(nullptr, &k.zeilenKöpfe, &k.zeilenNamen);
    erwarteWort("FROM");
    k.quelle = QStringLiteral("FROM ") + von();
    if (nimmWort("WHERE")) k.quelle += QStringLiteral(" WHERE ") + ausdruck().sql;
    if (!(istWort("GROUP") && istWort("BY", 1))) fehler(QStringLiteral("GROUP BY erwartet"));
    i_ += 2;
    k.gruppierung = liste(false);
    if (istWort("HAVING")) fehler(QStringLiteral("HAVING wird in einer Kreuztabelle nicht unterstützt"));
    if (istWort("ORDER") && istWort("BY", 1)) {
        i_ += 2;
        k.sortierung = liste(true);
    }
    erwarteWort("PIVOT");
    // IN (...) at the end lists the column headings; the heading expression
    // is read without it, so that the list is not taken for a comparison.
    const size_t liste = pivotListe();
    // The tokens from IN onwards are cut off while the expression is read and put back afterwards.
    // The amEnde check in between proves that the expression used up all tokens before the cut, so
    // i_ then stands exactly on IN.
    std::vector<Token> rest(t_.begin() + static_cast<std::ptrdiff_t>(liste), t_.end());
    t_.resize(liste);
    k.pivotAusdruck = kollationiert(ausdruck()).sql;
    if (!amEnde()) fehler(QStringLiteral("unerwarteter Text"));
    t_.insert(t_.end(), rest.begin(), rest.end());
    if (nimmWort("IN")) {
        erwarteZeichen("(");
        do {
            k.festeKöpfe << spaltenkopf();
        } while (nimmZeichen(","));
        erwarteZeichen(")");
    }
    Übersetzung ü;
    ü.kreuz = std::move(k);
    return ü;
}

// Where the list of column headings after PIVOT begins: the first IN with a
// "(" after it at the top level of the heading expression (an IN inside
// parentheses is a comparison); the end when there is none.
size_t Übersetzer::pivotListe() const
{
    // In "IIf(a IN (1, 2), 'x', 'y') IN ('x', 'y')" the first IN lies at depth 1 and is passed
    // over; the second, at depth 0, is returned.
    int tiefe = 0;
    for (size_t k = i_; k < t_.size(); ++k) {
        const Token& t = t_[k];
        if (t.art == TokenArt::Zeichen && t.text == u'(') ++tiefe;
        if (t.art == TokenArt::Zeichen && t.text == u')') --tiefe;
        if (tiefe == 0 && t.art == TokenArt::Wort && t.text.compare(u"IN", Qt::CaseInsensitive) == 0 &&
            k + 1 < t_.size() && t_[k + 1].art == TokenArt::Zeichen && t_[k + 1].text == u'(')
            return k;
    }
    return t_.size();
}

// One fixed column heading: a text, a number or a date, as the heading's text.
QString Übersetzer::spaltenkopf()
{
    const Token* t = an();
    // The sign is a token of its own, so -5 takes two tokens; a minus before a text or a date is
    // an error.
    const bool minus = t && t->art == TokenArt::Zeichen && t->text == u'-' && an(1) && an(1)->art == TokenArt::Zahl;
    if (minus) t = an(1);
    if (!t || (t->art != TokenArt::Text && t->art != TokenArt::Zahl && t->art != TokenArt::Datum))
        fehler(QStringLiteral("Spaltenüberschrift (Text, Zahl oder Datum) erwartet"));
    i_ += minus ? 2 : 1;
    if (t->art == TokenArt::Text) return t->text;
    const double wert = t->art == TokenArt::Datum ? t->zahl : t->text.toDouble();
    // Going through double gives 1 and 1.0 the same heading text. kreuztabelleAuflösen compares
    // this text with that of the pivot value.
    return zahlText(minus ? -wert : wert);
}

// ---------------------------------------------------------------------------
// FROM

QString Übersetzer::von()
{
    QStringList teile;
    do {
        teile << vonElement();
    } while (nimmZeichen(","));
    return teile.join(QStringLiteral(", "));
}

QString Übersetzer::vonElement()
{
    QString sql = vonEinzel();
    // Joins are chained from left to right, each with its own ON. The join word is copied in upper
    // case and an optional OUTER dropped, so "left outer join" comes out as LEFT JOIN.
    for (;;) {
        QString art;
        if (istWort("INNER") && istWort("JOIN", 1)) {
            art = QStringLiteral("INNER JOIN");
            i_ += 2;
        } else if ((istWort("LEFT") || istWort("RIGHT") || istWort("FULL"))) {
            art = t_[i_].text.toUpper();
            ++i_;
            nimmWort("OUTER");
            erwarteWort("JOIN");
            art += QStringLiteral(" JOIN");
        } else if (istWort("JOIN")) {
            art = QStringLiteral("JOIN");
            ++i_;
        } else {
            break;
        }
        sql += u' ' + art + u' ' + vonEinzel();
        erwarteWort("ON");
        sql += QStringLiteral(" ON ") + ausdruck().sql;
    }
    return sql;
}

QString Übersetzer::vonEinzel()
{
    // A bracket not followed by SELECT groups joins. It is kept in the SQL, because with outer
    // joins the grouping can change the result.
    if (istZeichen("(") && !istWort("SELECT", 1)) {
        ++i_;
        const QString innen = vonElement();
        erwarteZeichen(")");
        return u'(' + innen + u')';
    }
    return tabelle().sql;
}

Tabelle Übersetzer::tabelle()
{
    Tabelle t;
    // The callers take other brackets themselves, so only a subquery arrives here. Its name stays
    // empty, which is how update and löschen recognise a source they cannot write to.
    if (istZeichen("(")) {
        t.sql = klammerUnterabfrage();
    } else {
        t.name = nimmNamenTeil();
        t.sql = sqlName(t.name);
    }
    if (nimmWort("AS") || (istNameToken() && !(an()->art == TokenArt::Wort && istJoinWort(an()->text)))) {
        t.alias = nimmNamenTeil();
        t.sql += QStringLiteral(" AS ") + sqlName(t.alias);
    }
    return t;
}

void Übersetzer::flach(FlacheQuelle& q)
{
    // flach and flachEinzel call each other for nested brackets and append to the same q. "(A
    // INNER JOIN B ON p) INNER JOIN C ON r" leaves the tables A, B, C and the conditions p, r; for
    // inner joins the brackets can go, as the conditions mean the same in WHERE.
    flachEinzel(q);
    while (istWort("INNER") && istWort("JOIN", 1)) {
        i_ += 2;
        flachEinzel(q);
        erwarteWort("ON");
        q.bedingungen << ausdruck().sql;
    }
    // An outer join cannot be flattened this way: with its condition moved to WHERE, the rows
    // without a partner would be lost.
    if (istWort("LEFT") || istWort("RIGHT") || istWort("FULL") || istWort("JOIN") || istZeichen(","))
        fehler(QStringLiteral("hier ist nur INNER JOIN möglich"));
}

void Übersetzer::flachEinzel(FlacheQuelle& q)
{
    if (istZeichen("(") && !istWort("SELECT", 1)) {
        ++i_;
        flach(q);
        erwarteZeichen(")");
        return;
    }
    q.tabellen.push_back(tabelle());
}

} // namespace platform::db::dialekt::intern::übersetzen
