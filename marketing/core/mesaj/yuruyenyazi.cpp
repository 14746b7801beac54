/*
 * Steps the ticker through its list of texts one tick at a time, and reloads the list from the
 * server when the pass counter comes round. Each tick first moves the shared query cursor. It then
 * decides whether a reload is due, and finally reads the text of the current row, or of the last
 * row, with its clamped display time.
 */
#include "marketing/core/mesaj/yuruyenyazi.h"

#include "app/core/db/query.h"
#include "marketing/core/sureler.h"

namespace pazarlama {

YuruyenYaziDongusu::YuruyenYaziDongusu(db::Database& db) : m_qry(std::make_unique<db::Query>(db)) {}

YuruyenYaziDongusu::~YuruyenYaziDongusu() = default;

YuruyenYaziDongusu::Adim YuruyenYaziDongusu::tick(const Adres& adres, int yaziTekrar, int& sayac) {
    db::Query& q = *m_qry;
    if (q.isOpen() && !q.isEmpty()) {
        // Stepping past the last row only sets m_sonda; the tick after that rewinds to the first
        // row.
        if (!m_sonda) {
            q.next();
            m_sonda = q.eof();
        } else {
            q.first();
            m_sonda = false;
        }
    }
    Adim a;
    if (!q.isOpen() || m_sonda || q.isEmpty()) {
        // A pass is counted only while sayac lies between 1 and yaziTekrar-1. At 0 or at
        // yaziTekrar the texts are reloaded and the counter restarts at 1. Example with yaziTekrar
        // 3: the counter goes 1 to 2 to 3, and the next run past the end reloads.
        if (sayac != 0 && sayac != yaziTekrar) {
            ++sayac;
        } else {
            q.close();
            q.clearParams();
            q.setSql(QStringLiteral("EXEC ap_GetYuruyenYazi :PLAKODU,:CARIKOD"));
            q.setParam(QStringLiteral("PLAKODU"), adres.plaKodu);
            q.setParam(QStringLiteral("CARIKOD"), adres.cariKod);
            m_sonda = false;
            q.open();
            a.yuklendi = true;
            sayac = 1;
        }
    }
    if (q.isOpen() && !q.isEmpty()) {
        // Past the end the cursor still stands on the last text.
        const int yer = q.recNo();
        if (m_sonda)
            q.setRecNo(q.recordCount() - 1);
        a.goster = true;
        a.yazi = q.fieldByName(QStringLiteral("yazi")).asString();
        a.sureMs = saniyeAraligi(q.fieldByName(QStringLiteral("sure")).asLargeInt());
        q.setRecNo(yer);
    }
    return a;
}

} // namespace pazarlama
