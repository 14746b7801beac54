#pragma once

#include <QTabWidget>
#include <QWidget>
#include <functional>

class TfrmListeMain;

// One sheet of the main window's work area. A subsystem that owns a sheet
// derives from it and registers a factory for the sheet's name; a sheet whose
// subsystem has not arrived yet is a plain WorkSheet with its sub pages.
class WorkSheet : public QWidget {
    Q_OBJECT
public:
    WorkSheet(const QString& name, const QString& title, QWidget* parent = nullptr);

    QString title() const { return m_title; }

    // The sheet's sub page control (e.g. pgcFinans), created on first use.
    QTabWidget* subPages(const QString& pageControlName);
    QTabWidget* subPageControl() const { return m_pages; }
    // A sub page by name, added at the end of the sub page control.
    QWidget* addSubPage(const QString& name, const QString& caption, bool visible = true);

    // Called when the sheet becomes the shown one.
    virtual void sheetShown() {}
    // Remembered state of the sheet's controls (stored at shutdown, restored at start).
    virtual void saveState() {}
    virtual void restoreState() {}

private:
    QString m_title;
    QTabWidget* m_pages = nullptr;
};

// Creates the sheets of the work area, by name. The composition root replaces
// the plain sheets with the subsystems' own classes as they arrive.
class SheetFactory {
public:
    using Create = std::function<WorkSheet*(TfrmListeMain& main)>;

    void set(const QString& sheetName, Create create) { m_custom.insert(sheetName, std::move(create)); }
    WorkSheet* create(const QString& sheetName, TfrmListeMain& main) const;

    // The content of one sub page of a plain sheet (a sheet whose subsystem
    // has no sheet class of its own): made with the sheet and laid into the
    // page named pageName.
    using CreatePage = std::function<QWidget*(QWidget* page, TfrmListeMain& main)>;
    void setPage(const QString& pageName, CreatePage create) { m_pageContent.insert(pageName, std::move(create)); }

    // The work area's sheets in their order, with their sub pages.
    struct SubPage {
        const char* name;
        const char* caption;
        bool visible;
    };
    struct SheetLayout {
        const char* name;
        const char* title;
        const char* pageControl;  // null: no sub pages
        std::vector<SubPage> pages;
    };
    static const std::vector<SheetLayout>& layout();

private:
    QHash<QString, Create> m_custom;
    QHash<QString, CreatePage> m_pageContent;
};
