#pragma once

#include "marketing/core/mesaj/reklammesaji.h"

#include <QString>
#include <memory>

namespace db {
class Database;
class Query;
}

namespace pazarlama {

// The ticker's texts (qryYuruyenYazi) and its pass counter (kept in the
// timer's tag by the window). One tick moves to the next text; the tick that
// runs past the last text counts a pass and shows the last text again; every
// YAZI_TEKRAR passes the texts are reloaded ("EXEC ap_GetYuruyenYazi
// :PLAKODU,:CARIKOD"). A YAZI_TEKRAR below 1 never reloads after the first load.
class YuruyenYaziDongusu {
public:
    explicit YuruyenYaziDongusu(db::Database& db);
    ~YuruyenYaziDongusu();

    struct Adim {
        bool goster = false;  // false: no rows, the ticker keeps its text
        bool yuklendi = false;  // the texts were (re)loaded on this tick
        QString yazi;
        int sureMs = 0;       // the text's time on screen, clamped
    };

    // One tick. `sayac` is the pass counter (the timer's tag), updated here.
    // Throws db::DbError when the reload fails (the counter is then unchanged).
    Adim tick(const Adres& adres, int yaziTekrar, int& sayac);

    db::Query& sorgu() { return *m_qry; }

private:
    std::unique_ptr<db::Query> m_qry;
    bool m_sonda = false;  // past the end: the current row is still the last one
};

} // namespace pazarlama
