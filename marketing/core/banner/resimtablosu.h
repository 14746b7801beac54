#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>

namespace pazarlama {

// One picture of a slot: the key on the server and the decoded picture with
// what a double-click does.
struct BannerResmi {
    int inckeyno = 0;   // INCKEYNO
    QImage resim;       // RESIM, decoded by the load thread
    QString aramaText;  // ARAMATEXT
    QString marka;      // MARKA
    QString link;       // LINK
    QString isLink;     // ISLINK: "A" search, "W" web link
};

// The in-memory picture table of one slot (memBannerLeft, memBannerRight,
// memFooterData) with its cursor. Rows stay sorted by key: ascending for the
// banners, descending for the footer. The load thread fills the table while
// the UI thread may still step its cursor, so every access takes the lock.
class ResimTablosu {
public:
    explicit ResimTablosu(bool azalan = false) : m_azalan(azalan) {}

    bool isOpen() const;
    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    // Empties the table and opens it (close and reopen).
    void bosalt();
    void close();
    // Adds a row at its place in the key order; the cursor stays on its row.
    void append(BannerResmi row);

    void first();
    // Next row, or the first row after the last.
    void sonrakiDongusel();
    // Previous row, or the last row before the first.
    void oncekiDongusel();
    int recNo() const;
    // The current row; an empty row when the table is closed or empty.
    BannerResmi current() const;

private:
    mutable QMutex m_lock;
    QList<BannerResmi> m_rows;
    int m_row = 0;
    bool m_open = false;
    bool m_azalan;
};

} // namespace pazarlama
