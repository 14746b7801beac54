#pragma once

#include <QHash>
#include <QMap>
#include <QTranslator>

// The translation of the grid controls' own texts (their menus, group box,
// filter and empty-grid texts). The grid routines write these texts in
// English through QCoreApplication::translate; this translator answers them
// from the file "DElsttrk.ini" beside the program: a Windows ini file with one
// section per language, named by its number, whose keys are the grid texts as
// written and whose values are their translations:
//
//   [1]
//   Group by this column=Bu kolona göre grupla
//
// Keys are matched without regard to case, in every context. Until a file is
// loaded and a language selected it answers nothing, so the grids keep their
// own language.
class GridLocalizer : public QTranslator {
    Q_OBJECT
public:
    explicit GridLocalizer(QObject* parent = nullptr);

    // Reads all languages of the file. False, with the reason in `error` and
    // nothing changed, when the file is missing, unreadable or not an ini file.
    bool loadFile(const QString& path, QString* error);
    // Installs the translator on the application.
    void activate();
    // Selects a language of the loaded file. False, with the reason in `error`
    // and no translation in use, when the file has no such language.
    bool selectLanguage(int number, QString* error);
    int language() const { return m_language; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_active.isEmpty(); }

private:
    QMap<int, QHash<QString, QString>> m_languages; // number -> lower-case text -> translation
    QHash<QString, QString> m_active;
    QString m_path;
    int m_language = -1;
    bool m_activated = false;
};
