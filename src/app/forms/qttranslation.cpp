#include "app/forms/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace forms {

bool useQtTranslation(QLocale::Language language)
{
    // One translator for the whole run, replaced when the language changes.
    static QTranslator *translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    QString name;
    if (language == QLocale::Dutch)
        name = QStringLiteral("qtbase_nl");
    else if (language == QLocale::French)
        name = QStringLiteral("qtbase_fr");
    else
        return true;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator = loaded.release();
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace forms
