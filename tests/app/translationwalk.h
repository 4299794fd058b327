// Walks the texts a window shows and names every one a translator still has
// to look at: a German source text left untranslated, a text that is still a
// lookup key, or a text wider than the fixed width of its label or button.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>
#include <QXmlStreamReader>

// The translation sources of the program, read from the .ts files of the source tree.
class CTranslationSources
{
public:
    // The codes are also part of the .ts file names, so a new language here needs its file in the
    // source folder, or Read fails.
    static const QStringList& Languages()
    {
        static const QStringList languages{"de_DE", "en_GB", "en_US", "fr_FR"};
        return languages;
    }

    // A text as it is compared: without mnemonics, surrounding blanks, a trailing colon or ellipsis.
    static QString Normal(QString text)
    {
        // A doubled "&" stands for a real one. It is parked as the character 1 while the single
        // ones, the shortcut marks, are removed: "Save && &Close..." becomes "Save & Close".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        text = text.simplified();
        // Each ending is taken off at most once and in this order. "Name:..." loses the dots and
        // then the colon, while "Name...:" loses only the colon and keeps its dots.
        for (const QString& end : {QStringLiteral("..."), QStringLiteral("\u2026"), QStringLiteral(":")})
            if (text.endsWith(end))
                text = text.left(text.size() - end.size()).trimmed();
        return text;
    }

    // Reads every .ts file of `folder` (named "hdrorvella_<language>.ts").
    bool Read(const QString& folder, QString* error)
    {
        // Stops at the first file that cannot be opened or parsed and puts the reason into
        // `error`. Messages are appended, so the function is meant to be called once for an
        // object.
        for (const QString& language : Languages()) {
            QFile file(folder + QStringLiteral("/hdrorvella_") + language + QStringLiteral(".ts"));
            if (!file.open(QIODevice::ReadOnly)) {
                *error = file.fileName() + QStringLiteral(": ") + file.errorString();
                return false;
            }
            QXmlStreamReader xml(&file);
            QString source, translation;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                    // Both texts are emptied at the start of a message, so one without a
                    // translation does not inherit that of its predecessor.
                    source.clear();
                    translation.clear();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                    // A translation with plural forms keeps them in child elements. Without this
                    // option the reader would raise an error at the first of them; with it their
                    // texts are joined into one.
                    translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                    // Stored at the end of the message, when source and translation have both been
                    // read. The texts are kept as written; Choose normalizes them.
                    m_messages[language].append({source, translation});
                }
            }
            // The loop also ends at a parse error, so only this check tells a complete file from a
            // broken one.
            if (xml.hasError()) {
                *error = file.fileName() + QStringLiteral(": ") + xml.errorString();
                return false;
            }
        }
        return true;
    }

    // The lines a reader sees of a rich text, compared as texts of their own.
    static QStringList Lines(const QString& text)
    {
        // Plain text gives an empty list, so callers can add the result to their sets without
        // asking first.
        if (!Qt::mightBeRichText(text))
            return {};
        QStringList lines;
        // Going through the document turns tags and entities into what is read:
        // "<b>Size:</b><br>Name" gives the lines "Size" and "Name".
        const QString plain = QTextDocumentFragment::fromHtml(text).toPlainText();
        for (const QString& line : plain.split(QRegularExpression(QStringLiteral("[\\n\\r\u2029\u2028]+"))))
            if (!Normal(line).isEmpty())
                lines << Normal(line);
        return lines;
    }

    // Zero for a language that was not read; value() adds no entry to the table.
    int MessageCount(const QString& language) const { return int(m_messages.value(language).size()); }

    // What counts as wrong in `language`.
    void Choose(const QString& language)
    {
        // Rebuilds the three sets from the messages Read has stored, so it can be called again for
        // another language. Until the first call the sets are empty and Fault knows neither
        // sources nor translations.
        m_language = language;
        m_sources.clear();
        m_keys.clear();
        m_translations.clear();
        QSet<QString> kept, plain;
        // The German file carries a German source as its own translation: that is the source as written.
        const bool german = language == QLatin1String("de_DE");
        for (const auto& [source, translation] : m_messages.value(language)) {
            const QString s = Normal(source), t = Normal(translation);
            // In the other languages a translation equal to its source is accepted as translated.
            // In German it stays out of m_translations, because GermanAsWritten has to tell source
            // texts from translated ones.
            if (!(german && t == s)) {
                if (!t.isEmpty())
                    m_translations.insert(t);
                // Text judges rich text line by line as well, so the lines of a rich translation
                // must be known one by one.
                for (const QString& line : Lines(translation))
                    m_translations.insert(line);
            }
            if (!t.isEmpty() && t == s)
                kept.insert(s);
        }
        // A key is a source the German file turns into another text; a source
        // it keeps in one place is a real text there.
        for (const auto& [source, translation] : m_messages.value(QStringLiteral("de_DE"))) {
            const QString s = Normal(source), t = Normal(translation);
            // An empty translation counts like an unchanged one: the German window then shows the
            // source itself, which makes it a text and not a key.
            if (t.isEmpty() || t == s)
                plain.insert(s);
            else
                m_keys.insert(s);
        }
        // The same source may occur in several contexts. If the German file keeps it in one and
        // changes it in another, it is not treated as a key.
        m_keys -= plain;
        for (const QString& l : Languages())
            for (const auto& message : m_messages.value(l)) {
                // Collected from the files of all languages, so a source text missing from the
                // chosen language's file is still recognized when a window shows it.
                m_sources.insert(Normal(message.first));
                for (const QString& line : Lines(message.first))
                    m_sources.insert(line);
            }
        m_sources -= kept;
        m_sources.remove(QString());
    }

    // Why `text` is wrong in the chosen language, or empty.
    QString Fault(const QString& raw) const
    {
        // The checks run from certain to uncertain: allowed names and numbers, keys, known
        // translations, known German sources and last the guess by umlauts and words. The first
        // that applies decides.
        const QString text = Normal(raw);
        if (text.isEmpty() || Allowed(text))
            return QString();
        // A text that is a translation of the chosen language is right even if it also occurs as a
        // key or as a German source.
        const bool own = m_translations.contains(text);
        if (!own && (m_keys.contains(text) || LooksLikeKey(text)))
            return QStringLiteral("key");
        // In German nothing but keys can be wrong, so the search for German texts below is for the
        // other languages only.
        if (m_language == QLatin1String("de_DE") || own)
            return QString();
        // For example "Benutzer" in an English window: it is a source in the files and not the
        // English translation, so the translation was not applied.
        if (m_sources.contains(text))
            return QStringLiteral("German");
        static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
        // Words of German interface texts that neither English nor French uses.
        static const QRegularExpression words(
            QStringLiteral("\\b(und|oder|der|das|den|dem|mit|nicht|ein|eine|einen|im|zum|zur|vom|auf|aus|bei|nach|"
                           "unter|von|ist|sind|wird|werden|alle|alles|kein|keine|neu|neue|neues|bitte|Bild|Bilder|"
                           "Datei|Dateien|Fenster|Einstellung|Einstellungen|Abbrechen|Speichern|Laden|Hilfe|Ansicht|"
                           "Bearbeiten|Belichtung|Belichtungsreihe|Farbe|Farben|Helligkeit|Kontrast|Rauschen|"
                           "Zurücksetzen|Anwenden|Beenden|Ja|Nein|Vorschau|Ergebnis|Ergebnisbild|Projekt|"
                           "Automatisch|Ausrichtung|Entwicklung|Tiefe|Lichter|Schatten|Ebene|Maske|Pinsel|Verlauf|"
                           "Zeitleiste|Vergleich|Gewichtung|Zuschneiden|Drehen|Spiegeln|Ausgabe|Eingabe|Wert|Werte|"
                           "Modus|Einzelbild|Reihe|Programm|Benutzer|Auswahl|Stil|Stile|Fehler|Warnung|Hinweis|"
                           "Punkt|Kurve|Kurven|Schritt|Vorlage|Vorlagen|aktuelle|aktuellen|weiter|Weiter|Fertig|"
                           "Entfernen|Einfach|Erweitert|Schliessen|Klein|Mittel|Gross|Hoch|Niedrig|Schwach|"
                           "Rechts|Oben|Unten|Breite|Höhe|Seite|Seiten|Ordner|Pfad|Rahmen|dunkel|Deckkraft|Zoomfaktor|"
                           "kleiner|Lupe|leer|Weich|Voreinstellungen|optimale|optimaler|Klarheit|Tonwert|Farbraum|"
                           "intelligenter|Algorithmen|Korrekturen)\\b|"
                           // endings only German words have
                           "\\b\\w{3,}(ung|ungen|keit|heit|ieren|iert|lich|isch)\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        // Maker and model names from camera tables read like German words.
        static const QRegularExpression makers(QStringLiteral("\\bSamsung\\b|\\*ist\\b"));
        // Only this copy loses the maker names; the known texts above were compared with the
        // complete one.
        QString checked = text;
        checked.remove(makers);
        if (umlaut.match(checked).hasMatch() || words.match(checked).hasMatch())
            return QStringLiteral("German?");
        return QString();
    }

    // A German source shown in German: its width is the layout's own, not a translation's.
    bool GermanAsWritten(const QString& raw) const
    {
        // Fault treats such a text as right in German too, but Width needs to know more: whether
        // the text came from a translation, which can be shortened, or was written together with
        // the layout. In the other languages the answer is always no.
        const QString text = Normal(raw);
        return m_language == QLatin1String("de_DE") && !m_translations.contains(text) && !m_keys.contains(text);
    }

    static bool LooksLikeKey(const QString& text)
    {
        // Recognizes keys by their form, so one that was never entered in the German file is found
        // too. The expression runs on the normalized text, that is without shortcut marks and
        // closing colon.
        static const QRegularExpression key(
            QStringLiteral("^[Tt]ooltip |^TOOLTIP |^KEY_|VERSION_NAME|BROVA|\\bBrova\\b|"
                           "\\bbrova\\b|\\[Menu\\]|^\\[\\w+\\]\\w|^Category \\[|"
                           "^StyleSheet |^Colorspace |CODE_[A-Z]{3,}|^eSpl|^m_p[A-Z]|^[A-Za-z]+_\\w+$|"
                           "(Window|Collapsible) Title$|Collapsible|Groupbox|Combobox|Checkbox|Listbox|Spinbox"));
        return key.match(text).hasMatch();
    }

    // Names, numbers, units and formats that read the same in every language.
    static bool Allowed(const QString& text)
    {
        // Digits are optional, so a unit alone passes as well; the suffix " px" of a spin box is
        // one example. "100 x 200 px" passes since "x" is among the signs between the numbers.
        static const QRegularExpression numeric(
            QStringLiteral("^[-+\u2212]?[\\d\\s.,:;%/x\u00d7()\u00b0\u00b1+\\-\u2212]*\\s*"
                           "(px|%|EV|ms|s|MB|GB|KB|K|mm|bit|Bit|dpi|fps|MP|Megapixel|f|1/s)?$"));
        // Compared as a whole and with case: "JPEG" is accepted, while a longer text that contains
        // it goes on to the other checks.
        static const QSet<QString> names{"HDR",
                                         "LDR",
                                         "JPEG",
                                         "JPG",
                                         "PNG",
                                         "TIFF",
                                         "TIF",
                                         "EXR",
                                         "OpenEXR",
                                         "PSD",
                                         "BMP",
                                         "WEBP",
                                         "RAW",
                                         "DNG",
                                         "EXIF",
                                         "IPTC",
                                         "XMP",
                                         "sRGB",
                                         "Adobe RGB",
                                         "ProPhoto RGB",
                                         "RGB",
                                         "Pixel",
                                         "CPU",
                                         "GPU",
                                         "OpenCL",
                                         "ISO",
                                         "Zarn Orvella 2",
                                         "Zarn Orvella",
                                         "Qt",
                                         "FreeImage",
                                         "LibRaw",
                                         "Reinhard",
                                         "Drago",
                                         "Durand",
                                         "Fattal",
                                         "Mantiuk",
                                         "Ashikhmin",
                                         "Debevec",
                                         "Robertson",
                                         "Ward",
                                         "R",
                                         "G",
                                         "B",
                                         "L",
                                         "A",
                                         "Lab",
                                         "HSV",
                                         "HSL",
                                         "x",
                                         "y",
                                         "X",
                                         "Y",
                                         "Z",
                                         "1:1",
                                         "V2.24.02872",
                                         "64-Bit",
                                         "8 Bit",
                                         "16 Bit",
                                         "32 Bit",
                                         "8-Bit",
                                         "16-Bit",
                                         "32-Bit",
                                         "Deutsch",
                                         "English GB",
                                         "English US",
                                         "French",
                                         "Italian",
                                         "Espanol",
                                         "Japanese",
                                         "Russian"};
        if (names.contains(text) || numeric.match(text).hasMatch())
            return true;
        // File names and addresses.
        static const QRegularExpression file(
            QStringLiteral("^\\S+\\.(jpg|jpeg|png|tif|tiff|exr|hdr|ini|pdf|zarnProject)$|^https?://|^/\\S*$"),
            QRegularExpression::CaseInsensitiveOption);
        // The first form needs a text without blanks up to the ending, so a sentence that ends in
        // a file name is still judged.
        return file.match(text).hasMatch();
    }

private:
    // Per language the pairs of source and translation in the order of the file, untouched by
    // Choose.
    QHash<QString, QList<QPair<QString, QString>>> m_messages;
    QString m_language;
    // Normalized texts for the language in m_language. Look them up only with a text that has gone
    // through Normal, or equal texts will not meet.
    QSet<QString> m_sources, m_keys, m_translations;
};

// Collects the offenders of the windows it is given, each as
// "window › widget class › objectName: text (reason)".
class CTranslationWalk
{
public:
    // Keeps a reference, so the sources must outlive the walk, and a later Choose on them changes
    // how further windows are judged.
    explicit CTranslationWalk(const CTranslationSources& sources) : m_Sources(sources) {}

    static QString WindowName(const QWidget* window)
    {
        // The main window's title names the open file: its class is enough.
        const QString title = qobject_cast<const QMainWindow*>(window) ? QString() : window->windowTitle().simplified();
        // Gives the class alone or, with a title, the class and the title in quotes: QDialog
        // "Options". The result is part of each reported line and so decides which findings count
        // as the same.
        return QString::fromLatin1(window->metaObject()->className()) +
               (title.isEmpty() ? QString() : QStringLiteral(" \"") + title + QLatin1Char('"'));
    }

    // Every text of `window` and of the widgets inside it, leaving out other windows in it.
    void Walk(QWidget* window)
    {
        // Set before anything is judged, since Report puts it at the front of its lines.
        m_Window = WindowName(window);
        Text(window, window->windowTitle(), QStringLiteral("title"));
        // The window itself is taken here and only its children go through WalkTree, which turns
        // back at any window that is not a menu and would skip this one.
        WalkWidget(window);
        const QList<QObject*> children = window->children();
        for (QObject* child : children)
            WalkTree(child);
    }

    const QStringList& Offenders() const { return m_Offenders; }
    // Counts different lines, not places: two widgets of the same class under the same name and
    // with the same fault are one offender.
    int Count() const { return int(m_Offenders.size()); }

private:
    // Looks for the best hint at where the object is: its own name, for an action the title of a
    // menu that holds it, then the nearest parent with a name. Names starting with "qt_" are Qt's
    // inner parts and would not help the reader.
    static QString Name(const QObject* o)
    {
        if (!o->objectName().isEmpty())
            return o->objectName();
        // An action is found by the menu that holds it.
        if (auto* a = qobject_cast<const QAction*>(o))
            for (QObject* owner : a->associatedObjects())
                if (auto* menu = qobject_cast<QMenu*>(owner); menu && !menu->title().isEmpty())
                    return QStringLiteral("(in menu ") + CTranslationSources::Normal(menu->title()) + QLatin1Char(')');
        // The nearest named parent tells where an unnamed widget sits.
        for (const QObject* p = o->parent(); p; p = p->parent())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                return QStringLiteral("(in ") + p->objectName() + QLatin1Char(')');
        return QStringLiteral("(unnamed)");
    }

    // An example of a line: HDRMainWindow › QLabel › (in panel): Betriebssystem  [German label].
    // The reason ends with the kind of text, as handed to Text.
    void Report(const QObject* o, const QString& text, const QString& reason)
    {
        const QString line = m_Window + QStringLiteral(" \u203a ") + QString::fromLatin1(o->metaObject()->className()) +
                             QStringLiteral(" \u203a ") + Name(o) + QStringLiteral(": ") + text.simplified() +
                             QStringLiteral("  [") + reason + QLatin1Char(']');
        // The main window is walked again after each step of the test, so the same finding comes
        // up many times. It is kept once, in the order of its first appearance.
        if (!m_Seen.contains(line)) {
            m_Seen.insert(line);
            m_Offenders << line;
        }
    }

    // One shown text; rich text as the user reads it, as a whole and line by line.
    void Text(const QObject* o, const QString& text, const QString& what)
    {
        if (text.trimmed().isEmpty())
            return;
        // Tags are removed before judging; otherwise the markup would keep the text from matching
        // an entry of the files.
        const QString plain =
            Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : QString(text);
        QString fault = m_Sources.Fault(plain);
        if (!fault.isEmpty()) {
            // When the text as a whole is wrong, its lines are not reported on top.
            Report(o, plain, fault + QLatin1Char(' ') + what);
            return;
        }
        const QStringList lines = plain.split(QRegularExpression(QStringLiteral("[\\n\\r\u2029\u2028]+")));
        // A single line has already been judged as the whole.
        if (lines.size() < 2)
            return;
        // A long text may pass as a whole because the files do not know it in this form, while one
        // of its lines is a German source or a key. Only that line is reported then.
        for (const QString& line : lines) {
            fault = m_Sources.Fault(line);
            if (!fault.isEmpty())
                Report(o, line, fault + QLatin1Char(' ') + what);
        }
    }

    void Action(QAction* a)
    {
        // Each action is judged once in the life of the walk, whichever menu, tool bar or widget
        // leads to it first. A text it is given later is not looked at.
        if (!a || a->isSeparator() || m_Actions.contains(a))
            return;
        // Entered before the submenu is followed, so menus that lead back to one another cannot
        // keep the recursion going.
        m_Actions.insert(a);
        Text(a, a->text(), QStringLiteral("text"));
        // Without a tip of its own an action shows its text as the tip.
        const QString text = CTranslationSources::Normal(a->text());
        // Compared in normalized form, because the tip Qt derives from the text has lost its
        // shortcut marks. A different tip is a text of its own and is judged.
        if (CTranslationSources::Normal(a->toolTip()) != text)
            Text(a, a->toolTip(), QStringLiteral("tool tip"));
        // An action without a status tip has an empty one, which Text passes over.
        if (CTranslationSources::Normal(a->statusTip()) != text)
            Text(a, a->statusTip(), QStringLiteral("status tip"));
        if (QMenu* m = a->menu())
            for (QAction* sub : m->actions())
                Action(sub);
    }

    void Model(const QObject* o, const QAbstractItemModel* model, const QModelIndex& parent, int depth)
    {
        // The top level has depth 0, so four levels are read at most. This keeps a deep tree from
        // taking the walk over.
        if (!model || depth > 3)
            return;
        // Of a table with 1000 rows only the first 400 are read, and no more than 20 columns.
        const int rows = qMin(model->rowCount(parent), 400), columns = qMin(model->columnCount(parent), 20);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QModelIndex i = model->index(r, c, parent);
                // Data that cannot be written as text gives an empty string, which Text ignores.
                Text(o, i.data(Qt::DisplayRole).toString(), QStringLiteral("item"));
                Text(o, i.data(Qt::ToolTipRole).toString(), QStringLiteral("item tool tip"));
                // Children are looked for below the first column, where Qt's models usually hang
                // them.
                if (c == 0 && model->hasChildren(i))
                    Model(o, model, i, depth + 1);
            }
    }

    // A label or button of fixed width whose text does not fit into it.
    void Width(QWidget* w, const QString& text, int need)
    {
        const int width = w->maximumWidth();
        // The width is fixed only when minimum and maximum are the same and the maximum is not
        // Qt's default. A widget that may grow is left to its layout and not judged here.
        if (width <= 0 || width >= QWIDGETSIZE_MAX || w->minimumWidth() != width || need <= width)
            return;
        // In German the source text and the fixed width belong to the same layout, so no
        // translator could act on the finding.
        if (m_Sources.GermanAsWritten(text))
            return;
        // With a need of 95 px and a fixed width of 80 px the reason reads "needs 95 px, fixed at
        // 80 px". A different need or width makes a new line in the list.
        Report(w, text, QStringLiteral("needs %1 px, fixed at %2 px").arg(need).arg(width));
    }

    static int LongestLine(const QFontMetrics& fm, const QString& text)
    {
        // Lines stand below each other, so the widest decides and not their sum: 40 px and 70 px
        // need 70 px. An empty text needs 0.
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, fm.horizontalAdvance(line));
        return widest;
    }

    void WalkWidget(QWidget* w)
    {
        // A tool bar's button shows its action, which is walked as such.
        if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->defaultAction()) {
            // The button takes its text and tips from this action, and judging both would name the
            // same fault twice.
            Action(tool->defaultAction());
            return;
        }
        Text(w, w->toolTip(), QStringLiteral("tool tip"));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Text(w, label->text(), QStringLiteral("label"));
            // With AutoText the label decides by the text itself whether it is rich; the same test
            // is made here.
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            // Wrapped and rich labels have no single width to compare: the first break to fit, and
            // the letters of the second depend on its tags.
            if (!label->text().isEmpty() && !label->wordWrap() && !rich) {
                const QString shown = label->text();
                const QMargins m = label->contentsMargins();
                // A negative indent leaves the choice to Qt and is counted as none, so the need is
                // estimated rather too low than too high.
                const int indent = label->indent() > 0 ? label->indent() : 0;
                Width(w, label->text(),
                      LongestLine(label->fontMetrics(), shown) + m.left() + m.right() + 2 * label->margin() + indent);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Text(w, button->text(), QStringLiteral("button"));
            const auto* tool = qobject_cast<QToolButton*>(w);
            // The text of a button that is set to show only its icon is still judged as a text,
            // but not measured.
            const bool textShown =
                !button->text().isEmpty() && (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly);
            if (textShown) {
                QString shown = button->text();
                // Measured as drawn, without shortcut marks. Normal is not used here, because it
                // also cuts a colon or an ellipsis, and those take room on the button.
                shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
                shown.replace(QStringLiteral("\x01"), QStringLiteral("&"));
                int need = 0;
                if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                    // The size hint of these two includes the box or circle and its distance to
                    // the text, which the sum below does not know.
                    need = w->sizeHint().width();
                } else {
                    // Text, icon and the style's margins; not the style's minimum width of a push button.
                    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                    // A button with a 16 px icon needs 20 px more than its longest line, plus the
                    // style's margin on both sides.
                    need = LongestLine(button->fontMetrics(), shown) + icon +
                           2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
                }
                Width(w, button->text(), need);
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            Text(w, group->title(), QStringLiteral("group"));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The items are read from the box itself, as the list that drops down is a window of
            // its own and WalkTree does not enter it.
            for (int i = 0; i < combo->count(); ++i) {
                Text(w, combo->itemText(i), QStringLiteral("combo item"));
                Text(w, combo->itemData(i, Qt::ToolTipRole).toString(), QStringLiteral("combo item tool tip"));
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // All tabs are judged, also those not turned to; the tab bar holds their texts
            // whatever page is shown.
            for (int i = 0; i < tabs->count(); ++i) {
                Text(w, tabs->tabText(i), QStringLiteral("tab"));
                Text(w, tabs->tabToolTip(i), QStringLiteral("tab tool tip"));
            }
        } else if (auto* edit = qobject_cast<QTextEdit*>(w)) {
            // What the user typed is not ours; what the program shows is.
            if (edit->isReadOnly())
                Text(w, edit->toHtml(), QStringLiteral("text"));
            Text(w, edit->placeholderText(), QStringLiteral("placeholder"));
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // The content of a line edit belongs to the user or is a value, so only the hint shown
            // in the empty field is judged.
            Text(w, line->placeholderText(), QStringLiteral("placeholder"));
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            // Prefix and suffix are judged apart from the number. Blank ones are passed over by
            // Text, and plain units are accepted by Allowed.
            Text(w, spin->prefix(), QStringLiteral("prefix"));
            Text(w, spin->suffix(), QStringLiteral("suffix"));
            Text(w, spin->specialValueText(), QStringLiteral("special value"));
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
            // The same as for whole numbers; the branch is needed because neither of the two spin
            // box classes is derived from the other.
            Text(w, dspin->prefix(), QStringLiteral("prefix"));
            Text(w, dspin->suffix(), QStringLiteral("suffix"));
            Text(w, dspin->specialValueText(), QStringLiteral("special value"));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            Model(w, view->model(), view->rootIndex(), 0);
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (QAbstractItemModel* model = header->model())
                for (int i = 0; i < qMin(model->columnCount(), 40); ++i)
                    Text(w, model->headerData(i, header->orientation()).toString(), QStringLiteral("header"));
        }
        // A docked dock is no window of its own, so its title is not among those judged in Walk.
        if (auto* dock = qobject_cast<QDockWidget*>(w))
            Text(w, dock->windowTitle(), QStringLiteral("dock title"));
        // Actions can be added to a widget without being its children, for a context menu or a
        // shortcut, and the way through the children would miss those.
        for (QAction* a : w->actions())
            Action(a);
    }

    // Goes down from one object through its children, judging what a user can reach. A return
    // leaves out the object together with everything below it.
    void WalkTree(QObject* o)
    {
        if (auto* a = qobject_cast<QAction*>(o)) {
            Action(a);
            // The submenu of an action has been followed in Action, so there is nothing more to do
            // below it.
            return;
        }
        auto* w = qobject_cast<QWidget*>(o);
        // Objects that are no widgets, such as layouts, show no text themselves, but the way down
        // goes through them too.
        if (w) {
            const bool menu = qobject_cast<QMenu*>(w) != nullptr;
            // Windows inside (dialogs, tool windows) are walked on their own; menus belong to their owner.
            if (w->isWindow() && !menu)
                return;
            // What is hidden is not shown, except the pages a user turns to and the menus he opens.
            QWidget* parent = w->parentWidget();
            // A tool box puts each page into a scroll area, so its children and grandchildren are
            // both let through, here and in the next condition. Without this only the page in
            // front would be walked.
            const bool page =
                qobject_cast<QStackedWidget*>(parent) || (parent && qobject_cast<QToolBox*>(parent->parentWidget()));
            if (w->isHidden() && !menu && !page && !qobject_cast<QToolBox*>(parent))
                return;
            WalkWidget(w);
        }
        // A copy of the list, so the loop does not depend on the object's own list staying the
        // same meanwhile.
        const QList<QObject*> children = o->children();
        for (QObject* child : children)
            WalkTree(child);
    }

    // Not owned; see the constructor for how long it has to live.
    const CTranslationSources& m_Sources;
    QString m_Window;
    QStringList m_Offenders;
    // The lines of m_Offenders again, for a quick lookup. Report adds to both together, so they
    // hold the same lines.
    QSet<QString> m_Seen;
    // The actions already judged, across all windows of the walk.
    QSet<const QAction*> m_Actions;
};
