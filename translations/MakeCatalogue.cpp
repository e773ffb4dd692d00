// MakeCatalogue <output.cpp> <file.ts>...: writes the table of BuiltInCatalogue.h from Qt's
// translation files, so that the command line reads the same translations as the window without
// Qt. A message goes in once it is translated (not unfinished, not obsolete), each form with its
// full length variant. Exits 1 with a line naming the file when one cannot be read.

#include "BuiltInCatalogue.h"
#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Message {
    std::string Language, Context, Source, Disambiguation;
    std::vector<std::string> Forms;
};

// The text as a C string literal of Windows-1252 bytes.
std::string Literal(const QString& text) {
    std::string literal = "\"";
    for (unsigned char byte : Utf8ToCp1252(text.toStdString())) {
        if (byte == '"' || byte == '\\') {
            literal += '\\';
            literal += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7F) {
            literal += static_cast<char>(byte);
        } else {
            char escaped[8];
            // Octal, as a hex escape would take the digits after it too.
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            literal += escaped;
        }
    }
    return literal + "\"";
}

// Reads to the end of the element it stands on (a translation or one of its forms of a count) and
// adds its text to forms: its first length variant where it has them, else its text; a translation
// of a text with a count adds each of its forms instead.
void ReadTranslation(QXmlStreamReader& xml, std::vector<QString>& forms) {
    const std::size_t before = forms.size();
    QString text;
    bool variant = false;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters() && !variant) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            ReadTranslation(xml, forms);
        } else if (xml.isStartElement() && xml.name() == u"lengthvariant") {
            const QString full = xml.readElementText();
            if (!variant)
                text = full;
            variant = true;
        } else if (xml.isStartElement()) {
            xml.skipCurrentElement();
        }
    }
    if (forms.size() == before)
        forms.push_back(text.trimmed().isEmpty() ? QString() : text);
}

bool ReadFile(const QString& path, std::vector<std::string>& rows) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString language, context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            language = xml.attributes().value("language").toString().section('_', 0, 0);
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            QString source, disambiguation;
            std::vector<QString> forms;
            bool finished = false;
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"message") && !xml.atEnd()) {
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"source") {
                    source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    disambiguation = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    finished = xml.attributes().value("type").isEmpty();
                    ReadTranslation(xml, forms);
                } else {
                    xml.skipCurrentElement();
                }
            }
            bool complete = finished && !forms.empty() && forms.size() <= kMaxCountForms;
            for (const QString& form : forms)
                complete = complete && !form.isEmpty();
            if (!complete)
                continue;
            std::string row = "    {" + Literal(language) + ", " + Literal(context) + ", " + Literal(source) + ", " +
                              Literal(disambiguation) + ", {";
            for (std::size_t i = 0; i < forms.size(); ++i)
                row += (i ? ", " : "") + Literal(forms[i]);
            rows.push_back(row + "}},\n");
        }
    }
    return !xml.hasError();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: MakeCatalogue <output.cpp> <file.ts>...\n", stderr);
        return 2;
    }
    std::vector<std::string> rows;
    for (int i = 2; i < argc; ++i)
        if (!ReadFile(QString::fromLocal8Bit(argv[i]), rows)) {
            std::fprintf(stderr, "MakeCatalogue: %s cannot be read as a translation file\n", argv[i]);
            return 1;
        }
    std::string text = "// Made by MakeCatalogue from the translation files; edit those instead.\n"
                       "#include \"BuiltInCatalogue.h\"\n\nconst TBuiltInMessage kBuiltInMessages[] = {\n";
    for (const std::string& row : rows)
        text += row;
    text += "    {\"\", \"\", \"\", \"\", {}},\n};\nconst std::size_t kBuiltInMessageCount = " +
            std::to_string(rows.size()) + ";\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), static_cast<qint64>(text.size())) < 0) {
        std::fprintf(stderr, "MakeCatalogue: %s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
