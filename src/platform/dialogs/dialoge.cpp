#include "platform/dialogs/dialoge.h"

#include "platform/print/zeichenziel.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace platform::dialogs {

namespace {

QtDialoge& qtDialoge()
{
    static QtDialoge dialoge;
    return dialoge;
}

Umsetzung*& installiert()
{
    static Umsetzung* umsetzung = nullptr;
    return umsetzung;
}

Umsetzung& aktuelle()
{
    return installiert() ? *installiert() : qtDialoge();
}

QWidget* eigentümer()
{
    return QApplication::activeWindow();
}

// The printer set-up: printer (or a PDF file), paper and orientation.
std::optional<Druckerwahl> druckeinrichtung(const Druckerwahl& start, QWidget* eltern)
{
    QDialog dialog(eltern);
    dialog.setWindowTitle(QStringLiteral("Druckeinrichtung"));
    auto* drucker = new QComboBox(&dialog);
    drucker->setObjectName(QStringLiteral("drucker"));
    const QString pdfEintrag = QStringLiteral("In PDF-Datei drucken");
    drucker->addItems(QPrinterInfo::availablePrinterNames());
    drucker->addItem(pdfEintrag);
    auto* datei = new QLineEdit(start.pdfDatei, &dialog);
    datei->setObjectName(QStringLiteral("datei"));
    auto* papier = new QComboBox(&dialog);
    papier->setObjectName(QStringLiteral("papier"));
    papier->addItems(print::papiere());
    auto* hoch = new QRadioButton(QStringLiteral("Hochformat"), &dialog);
    hoch->setObjectName(QStringLiteral("hochformat"));
    auto* quer = new QRadioButton(QStringLiteral("Querformat"), &dialog);
    quer->setObjectName(QStringLiteral("querformat"));
    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knöpfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knöpfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));

    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Drucker:"), drucker);
    form->addRow(QStringLiteral("Datei:"), datei);
    form->addRow(QStringLiteral("Papier:"), papier);
    auto* lage = new QHBoxLayout;
    lage->addWidget(hoch);
    lage->addWidget(quer);
    form->addRow(QStringLiteral("Ausrichtung:"), lage);
    form->addRow(knöpfe);
    // PDF output without a file name has nothing to print into: OK says so
    // and waits for one.
    QObject::connect(knöpfe, &QDialogButtonBox::accepted, &dialog, [&dialog, drucker, datei, pdfEintrag] {
        if (drucker->currentText() == pdfEintrag && datei->text().trimmed().isEmpty()) {
            meldung(pdfDateinameFehlt(), Knöpfe::ok, Symbol::ausruf, QStringLiteral("Druckeinrichtung"));
            datei->setFocus();
        } else {
            dialog.accept();
        }
    });
    QObject::connect(knöpfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(drucker, &QComboBox::currentTextChanged, datei,
                     [datei, pdfEintrag](const QString& t) { datei->setEnabled(t == pdfEintrag); });

    int index = drucker->findText(start.drucker.isEmpty() ? QPrinterInfo::defaultPrinterName() : start.drucker);
    if (!start.pdfDatei.isEmpty() || index < 0)
        index = start.pdfDatei.isEmpty() && drucker->count() > 1 ? 0 : drucker->count() - 1;
    drucker->setCurrentIndex(index);
    datei->setEnabled(drucker->currentText() == pdfEintrag);
    const int p = papier->findText(start.papier);
    papier->setCurrentIndex(p < 0 ? 0 : p);
    (start.querformat ? quer : hoch)->setChecked(true);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    Druckerwahl wahl;
    wahl.kopien = start.kopien;
    if (drucker->currentText() == pdfEintrag) {
        // Without a file name there is nothing to print into.
        if (datei->text().trimmed().isEmpty())
            return std::nullopt;
        wahl.pdfDatei = datei->text().trimmed();
    } else {
        wahl.drucker = drucker->currentText();
    }
    wahl.papier = papier->currentText();
    wahl.querformat = quer->isChecked();
    return wahl;
}

QMessageBox::StandardButton standardKnopf(Knopf knopf)
{
    switch (knopf) {
    case Knopf::ok: return QMessageBox::Ok;
    case Knopf::abbrechen: return QMessageBox::Cancel;
    case Knopf::abbruch: return QMessageBox::Abort;
    case Knopf::wiederholen: return QMessageBox::Retry;
    case Knopf::ignorieren: return QMessageBox::Ignore;
    case Knopf::ja: return QMessageBox::Yes;
    case Knopf::nein: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtSymbol(Symbol symbol)
{
    switch (symbol) {
    case Symbol::keins: return QMessageBox::NoIcon;
    case Symbol::kritisch: return QMessageBox::Critical;
    case Symbol::frage: return QMessageBox::Question;
    case Symbol::ausruf: return QMessageBox::Warning;
    case Symbol::information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The program's texts break lines with CR LF; Qt's plain text wants LF.
QString anzeigetext(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

long farbnummer(const QColor& farbe)
{
    return farbe.red() + 256L * farbe.green() + 65536L * farbe.blue();
}

QColor farbeAus(long nummer)
{
    return QColor(int(nummer & 0xFF), int((nummer >> 8) & 0xFF), int((nummer >> 16) & 0xFF));
}

} // namespace

QList<Knopf> knöpfeVon(Knöpfe satz)
{
    switch (satz) {
    case Knöpfe::ok: return {Knopf::ok};
    case Knöpfe::okAbbrechen: return {Knopf::ok, Knopf::abbrechen};
    case Knöpfe::jaNein: return {Knopf::ja, Knopf::nein};
    case Knöpfe::jaNeinAbbrechen: return {Knopf::ja, Knopf::nein, Knopf::abbrechen};
    case Knöpfe::wiederholenAbbrechen: return {Knopf::wiederholen, Knopf::abbrechen};
    case Knöpfe::abbruchWiederholenIgnorieren:
        return {Knopf::abbruch, Knopf::wiederholen, Knopf::ignorieren};
    }
    return {Knopf::ok};
}

QString knopfText(Knopf knopf)
{
    switch (knopf) {
    case Knopf::ok: return QStringLiteral("OK");
    case Knopf::abbrechen: return QStringLiteral("Abbrechen");
    case Knopf::abbruch: return QStringLiteral("Abbrechen");
    case Knopf::wiederholen: return QStringLiteral("Wiederholen");
    case Knopf::ignorieren: return QStringLiteral("Ignorieren");
    case Knopf::ja: return QStringLiteral("Ja");
    case Knopf::nein: return QStringLiteral("Nein");
    }
    return QString();
}

QString angezeigterTitel(const QString& titel)
{
    return titel.isEmpty() ? QStringLiteral("Vorbix") : titel;
}

Knopf meldung(const QString& text, Knöpfe knöpfe, Symbol symbol, const QString& titel,
              std::optional<Knopf> standard)
{
    const QList<Knopf> angeboten = knöpfeVon(knöpfe);
    Knopf vorgabe = angeboten.first();
    if (standard && angeboten.contains(*standard))
        vorgabe = *standard;
    return aktuelle().meldung(text, knöpfe, symbol, angezeigterTitel(titel), vorgabe);
}

std::optional<QString> eingabe(const QString& text, const QString& titel,
                               const QString& vorschlag, bool passwort)
{
    return aktuelle().eingabe(text, angezeigterTitel(titel), vorschlag, passwort);
}

std::optional<QString> dateiÖffnen(const QString& titel, const QString& filter,
                                   const QString& start)
{
    return aktuelle().dateiÖffnen(titel, filter, start);
}

std::optional<QString> dateiSpeichern(const QString& titel, const QString& filter,
                                      const QString& start)
{
    return aktuelle().dateiSpeichern(titel, filter, start);
}

std::optional<Schrift> schriftWählen(const Schrift& start)
{
    return aktuelle().schriftWählen(start);
}

std::optional<long> farbeWählen(long start)
{
    return aktuelle().farbeWählen(start);
}

std::optional<Druckerwahl> druckerWählen(int kopien)
{
    Druckerwahl start;
    start.kopien = kopien;
    return druckerWählen(start, Druckform::drucken);
}

std::optional<Druckerwahl> druckerWählen(const Druckerwahl& start, Druckform form)
{
    Druckerwahl anfang = start;
    for (;;) {
        const std::optional<Druckerwahl> wahl = aktuelle().druckerWählen(anfang, form);
        if (!wahl || wahl->pdfDatei.isEmpty() || !QFileInfo(wahl->pdfDatei).isFile()
            || aktuelle().fragtVorDemErsetzen(form))
            return wahl;
        if (meldung(dateiErsetzenFrage(wahl->pdfDatei), Knöpfe::jaNein, Symbol::frage, QString(), Knopf::nein)
            == Knopf::ja)
            return wahl;
        // No: the choice again, on what was chosen.
        anfang = *wahl;
    }
}

QString pdfDateinameFehlt() { return QStringLiteral("Geben Sie den Namen der PDF-Datei an!"); }

QString dateiErsetzenFrage(const QString& datei)
{
    return QStringLiteral("Die Datei „%1“ gibt es schon.\nSoll sie ersetzt werden?")
        .arg(QDir::toNativeSeparators(datei));
}

void qtTexteDeutschLaden()
{
    static bool versucht = false;
    if (versucht)
        return;
    versucht = true;
    auto* übersetzer = new QTranslator(QCoreApplication::instance());
    if (übersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(übersetzer);
    else
        delete übersetzer;
}

Umsetzung* setzeUmsetzung(Umsetzung* neu)
{
    Umsetzung* vorher = installiert();
    installiert() = neu;
    return vorher;
}

// --- the Qt dialogs ---------------------------------------------------------

int titelbreite(const QString& titel)
{
    // Measured in the bold face title bars use, with room for the bar's
    // icon and its three buttons.
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    return QFontMetrics(schrift).horizontalAdvance(titel) + 160;
}

Knopf QtDialoge::meldung(const QString& text, Knöpfe knöpfe, Symbol symbol,
                         const QString& titel, Knopf standard)
{
    QMessageBox box(qtSymbol(symbol), titel, anzeigetext(text), QMessageBox::NoButton,
                    eigentümer());
    box.setTextFormat(Qt::PlainText);
    const QList<Knopf> angeboten = knöpfeVon(knöpfe);
    for (Knopf k : angeboten) {
        QPushButton* knopf = box.addButton(standardKnopf(k));
        knopf->setText(knopfText(k));
    }
    box.setDefaultButton(standardKnopf(standard));
    // The title is read whole: a short text makes a narrow box, whose title
    // bar would cut it ("Der Eing… wächter"). The box is made as wide as the
    // title with the bar's buttons needs.
    if (auto* raster = qobject_cast<QGridLayout*>(box.layout())) {
        raster->addItem(new QSpacerItem(titelbreite(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        raster->rowCount(), 0, 1, raster->columnCount());
    }
    box.exec();
    const QAbstractButton* geklickt = box.clickedButton();
    for (Knopf k : angeboten) {
        if (geklickt && geklickt == box.button(standardKnopf(k)))
            return k;
    }
    return angeboten.contains(Knopf::abbrechen) ? Knopf::abbrechen : angeboten.first();
}

std::optional<QString> QtDialoge::eingabe(const QString& text, const QString& titel,
                                          const QString& vorschlag, bool passwort)
{
    QInputDialog dialog(eigentümer());
    dialog.setWindowTitle(titel);
    dialog.setLabelText(anzeigetext(text));
    dialog.setTextValue(vorschlag);
    dialog.setTextEchoMode(passwort ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // A short prompt keeps its whole title too ("Auftra… lagen").
    if (auto* spalte = qobject_cast<QBoxLayout*>(dialog.layout()))
        spalte->addSpacerItem(new QSpacerItem(titelbreite(titel), 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    else
        dialog.setMinimumWidth(titelbreite(titel));
    // As big as its contents, like the message box: a prompt that could be
    // resized would get the window manager's resize strip below its buttons.
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialoge::dateiÖffnen(const QString& titel, const QString& filter,
                                              const QString& start)
{
    qtTexteDeutschLaden();
    const QString pfad = QFileDialog::getOpenFileName(eigentümer(), titel, start, filter);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<QString> QtDialoge::dateiSpeichern(const QString& titel, const QString& filter,
                                                 const QString& start)
{
    qtTexteDeutschLaden();
    const QString pfad = QFileDialog::getSaveFileName(eigentümer(), titel, start, filter);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<Schrift> QtDialoge::schriftWählen(const Schrift& start)
{
    qtTexteDeutschLaden();
    QFont anfang(start.name);
    anfang.setPointSizeF(start.größe > 0 ? start.größe : 8);
    anfang.setBold(start.fett);
    anfang.setItalic(start.kursiv);
    anfang.setUnderline(start.unterstrichen);
    // Qt's font dialog has no text colour: it sits in a dialog of ours with a
    // colour button beside its OK and Cancel.
    QDialog rahmen(eigentümer());
    rahmen.setWindowTitle(QStringLiteral("Schriftart"));
    auto* schrift = new QFontDialog(anfang, &rahmen);
    schrift->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    schrift->setWindowFlags(Qt::Widget);
    long farbe = start.farbe;
    auto* farbknopf = new QPushButton(QStringLiteral("&Farbe..."), &rahmen);
    const auto farbeZeigen = [&] {
        const QColor c = farbeAus(farbe);
        farbknopf->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(c.name()));
    };
    farbeZeigen();
    QObject::connect(farbknopf, &QPushButton::clicked, &rahmen, [&] {
        const QColor c = QColorDialog::getColor(farbeAus(farbe), &rahmen, QStringLiteral("Farbe"));
        if (c.isValid()) {
            farbe = farbnummer(c);
            farbeZeigen();
        }
    });
    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &rahmen);
    knöpfe->addButton(farbknopf, QDialogButtonBox::ActionRole);
    QObject::connect(knöpfe, &QDialogButtonBox::accepted, &rahmen, &QDialog::accept);
    QObject::connect(knöpfe, &QDialogButtonBox::rejected, &rahmen, &QDialog::reject);
    auto* anordnung = new QVBoxLayout(&rahmen);
    anordnung->addWidget(schrift);
    anordnung->addWidget(knöpfe);
    schrift->show();
    if (rahmen.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont gewählt = schrift->currentFont();
    return Schrift{gewählt.family(), gewählt.pointSizeF(), gewählt.bold(), gewählt.italic(),
                   gewählt.underline(), farbe};
}

std::optional<long> QtDialoge::farbeWählen(long start)
{
    qtTexteDeutschLaden();
    const QColor farbe = QColorDialog::getColor(farbeAus(start), eigentümer(),
                                                QStringLiteral("Farbe"));
    if (!farbe.isValid())
        return std::nullopt;
    return farbnummer(farbe);
}

std::optional<Druckerwahl> QtDialoge::druckerWählen(const Druckerwahl& start, Druckform form)
{
    qtTexteDeutschLaden();
    if (form == Druckform::einrichten)
        return druckeinrichtung(start, eigentümer());
    QPrinter drucker;
    drucker.setCopyCount(start.kopien > 0 ? start.kopien : 1);
    if (!start.drucker.isEmpty())
        drucker.setPrinterName(start.drucker);
    // A file named: the dialog opens on "print to file" with it.
    if (!start.pdfDatei.isEmpty())
        drucker.setOutputFileName(start.pdfDatei);
    QPrintDialog dialog(&drucker, eigentümer());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // "Print to file" leaves the printer in PDF format with the file named.
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
        return Druckerwahl{QString(), drucker.copyCount(), drucker.outputFileName(), QString(), false};
    return Druckerwahl{drucker.printerName(), drucker.copyCount(), QString(), QString(), false};
}

} // namespace platform::dialogs
