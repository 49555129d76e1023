/*
 * Swaps the application's translator for Qt's texts. The old one is taken out first, so when the
 * new one fails to load, or none is wanted, those texts lose their translation.
 */
#include "app/forms/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace forms {

bool useQtTranslation(QLocale::Language language)
{
    // One translator, owned by the application and replaced when the language changes.
    QCoreApplication *application = QCoreApplication::instance();
    const QString key = QStringLiteral("qtTranslation");
    if (auto *old = application->findChild<QTranslator *>(key, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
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
    QTranslator *translator = loaded.release();
    // The next call finds the translator by this name, and only among the application's direct
    // children, so the name and the parent are both needed.
    translator->setObjectName(key);
    translator->setParent(application);
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace forms
