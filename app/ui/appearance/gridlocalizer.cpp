/*
 * GridLocalizer parses the ini file into per-number text tables, copies one of them into the
 * active table when a language is selected, and installs itself on the application. translate
 * looks up the lower-cased source text in the active table and ignores the context. The expected
 * order is loadFile, activate, then selectLanguage.
 */
#include "app/ui/appearance/gridlocalizer.h"

#include "app/core/settings/inifile.h"

#include <QCoreApplication>
#include <QFileInfo>

GridLocalizer::GridLocalizer(QObject* parent) : QTranslator(parent) {
    setObjectName(QStringLiteral("lstTurkce"));
}

bool GridLocalizer::loadFile(const QString& path, QString* error) {
    // Both failure paths return before m_languages is assigned, so an earlier load stays in use.
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("%1 dosyası bulunamadı").arg(path);
        return false;
    }
    const settings::IniLoad load = settings::loadIniFile(path);
    if (!load.ok()) {
        if (error)
            *error = load.error;
        return false;
    }
    // Language sections only: a section whose name is not a number is ignored.
    QMap<int, QHash<QString, QString>> languages;
    for (const QString& name : load.document->sections()) {
        bool ok = false;
        const int number = name.toInt(&ok);
        // Duplicate numbers keep the first section; "01" and "1" both parse to 1, so the later one
        // is ignored.
        if (!ok || languages.contains(number))
            continue;
        QHash<QString, QString>& texts = languages[number];
        for (const auto& [key, value] : load.document->entries(name))
            texts.insert(key.toLower(), value);
    }
    m_languages = languages;
    m_path = path;
    return true;
}

void GridLocalizer::activate() {
    // Installing again moves it to the front and tells the windows to
    // retranslate themselves (LanguageChange).
    QCoreApplication::removeTranslator(this);
    QCoreApplication::installTranslator(this);
    m_activated = true;
}

bool GridLocalizer::selectLanguage(int number, QString* error) {
    const auto it = m_languages.constFind(number);
    // An empty section counts as missing, and it also clears the language in use.
    if (it == m_languages.cend() || it->isEmpty()) {
        m_active.clear();
        m_language = -1;
        if (error)
            *error = QStringLiteral("%1 dosyasında %2 numaralı dil yok").arg(m_path).arg(number);
        return false;
    }
    m_active = *it;
    m_language = number;
    // This only reinstalls an already installed translator; selecting before activate does not
    // install it.
    if (m_activated)
        activate();
    return true;
}

QString GridLocalizer::translate(const char*, const char* sourceText, const char*, int) const {
    // An empty string tells Qt that no translation exists, so the source text is shown.
    if (m_active.isEmpty() || !sourceText)
        return QString();
    return m_active.value(QString::fromUtf8(sourceText).toLower());
}
