/*
 * Takes the first language in the caller's order that has a loadable Qt translation among the
 * resources, then answers every lookup from that one, as a list of ANSI length variants.
 */
#include "AnsiText.h"
#include "LiveServices.h"

#include <QFile>
#include <QTranslator>

namespace {

// Where the build puts the translations among the resources.
const QString kFolder = QStringLiteral(":/i18n/");

// A length variant ends where the next begins, at this character.
constexpr QChar kVariantSeparator(0x9C);

// Null when the file is missing or does not load; "de" is looked for as ":/i18n/nivara_de.qm".
std::unique_ptr<QTranslator> Loaded(const std::string& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = kFolder + "nivara_" + QString::fromStdString(language) + ".qm";
    if (!QFile::exists(file) || !translator->load(file))
        return nullptr;
    return translator;
}

} // namespace

QtTranslationCatalogue::QtTranslationCatalogue(const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        // The source texts are English already, so English ends the search with nothing chosen:
        // {"en_GB", "de"} never tries "de".
        if (language == "en" || language.rfind("en_", 0) == 0)
            break;
        if ((chosen_ = Loaded(language))) {
            language_ = language;
            break;
        }
    }
}

QtTranslationCatalogue::~QtTranslationCatalogue() = default;

std::vector<std::string> QtTranslationCatalogue::Find(const char* context, const char* text,
                                                      const char* disambiguation, int n) const {
    // The files key the English text by its UTF-8.
    const QByteArray source = FromAnsi(text).toUtf8();
    const QString translation =
        chosen_ ? chosen_->translate(context, source.constData(), disambiguation, n) : QString();
    std::vector<std::string> variants;
    // Text without a translation gives an empty list; "Long", 0x9C, "Short" gives two entries in
    // that order, and empty parts are dropped.
    if (!translation.isEmpty())
        for (const QString& variant : translation.split(kVariantSeparator, Qt::SkipEmptyParts))
            variants.push_back(ToAnsi(variant));
    return variants;
}
