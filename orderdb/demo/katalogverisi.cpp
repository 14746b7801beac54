/*
 * Defines the fixed tables of the demo catalogue as statics built on first use, and UrunUretici,
 * which turns them into a product stream. Each family starts from one draw of sub category,
 * variant, vehicle and engine, plus a shared OEM number. It then yields one product per chosen
 * brand, each with its own stock code, price and flags. sonraki hands out a family's members in
 * order and draws a new family once they run out. All values come from one DemoRandom seeded with
 * 1 and from per-brand counters, so for a fresh generator the n-th product depends only on n.
 */
#include "orderdb/demo/katalogverisi.h"

#include <QHash>
#include <algorithm>
#include <iterator>

namespace orderdb::katalog {

// A sub category belongs to the entry whose code starts its own code. The third column becomes the
// grupKodu of every product under it, and several entries share one.
const std::vector<AnaKategori>& anaKategoriler() {
    static const std::vector<AnaKategori> v = {
        {"01", "FREN SİSTEMİ", "FREN"},
        {"02", "FİLTRELER", "FİLTRE"},
        {"03", "MOTOR PARÇALARI", "MOTOR"},
        {"04", "SÜSPANSİYON VE DİREKSİYON", "SÜSPANSİYON"},
        {"05", "ELEKTRİK VE ATEŞLEME", "ELEKTRİK"},
        {"06", "DEBRİYAJ VE ŞANZIMAN", "ŞANZIMAN"},
        {"07", "SOĞUTMA VE KLİMA", "SOĞUTMA"},
        {"08", "AYDINLATMA", "ELEKTRİK"},
        {"09", "KAYIŞ VE ZİNCİR", "MOTOR"},
        {"10", "SİLECEK VE CAM", "ELEKTRİK"},
    };
    return v;
}

// Columns in struct order: code, part name, variants ("" adds nothing to the name), brands making
// it, lira price range, unit, minimum order and box quantity. Every brand named here must have a
// row in markalar(), where yeniAile finds it by exact name.
const std::vector<AltKategori>& altKategoriler() {
    static const std::vector<AltKategori> v = {
        {"0101", "FREN BALATASI", {"ÖN", "ARKA"}, {"BOSCH", "TRW", "BREMBO", "TEXTAR", "FERODO", "ATE", "BALO"}, 600, 2400, "TAKIM", 1, 1},
        {"0102", "FREN DİSKİ", {"ÖN HAVALI", "ÖN DÜZ", "ARKA DÜZ"}, {"BOSCH", "TRW", "BREMBO", "ATE", "TEXTAR"}, 900, 4500, "ADET", 2, 1},
        {"0103", "FREN KAMPANASI", {"ARKA"}, {"TRW", "BREMBO", "BOSCH", "FERODO"}, 700, 2600, "ADET", 2, 1},
        {"0104", "FREN HORTUMU", {"ÖN SOL", "ÖN SAĞ", "ARKA"}, {"TRW", "ATE", "FEBİ", "BOSCH"}, 150, 500, "ADET", 1, 10},
        {"0105", "FREN ANA MERKEZİ", {""}, {"TRW", "ATE", "BOSCH", "FEBİ"}, 1800, 5200, "ADET", 1, 1},
        {"0201", "YAĞ FİLTRESİ", {""}, {"MANN", "MAHLE", "BOSCH", "FİLTRON", "ESEN"}, 150, 600, "ADET", 1, 20},
        {"0202", "HAVA FİLTRESİ", {""}, {"MANN", "MAHLE", "BOSCH", "FİLTRON", "ESEN"}, 200, 800, "ADET", 1, 10},
        {"0203", "POLEN FİLTRESİ", {"", "KARBONLU"}, {"MANN", "MAHLE", "BOSCH", "FİLTRON"}, 180, 700, "ADET", 1, 10},
        {"0204", "YAKIT FİLTRESİ", {""}, {"MANN", "MAHLE", "BOSCH", "DELPHİ", "FİLTRON"}, 250, 1200, "ADET", 1, 10},
        {"0301", "TRİGER SETİ", {"", "DEVİRDAİMLİ"}, {"GATES", "CONTİNENTAL", "DAYCO", "SKF", "INA"}, 2500, 9000, "TAKIM", 1, 1},
        {"0302", "DEVİRDAİM POMPASI", {""}, {"SKF", "GATES", "INA", "VALEO", "DOLZ"}, 1200, 4200, "ADET", 1, 1},
        {"0303", "SİLİNDİR KAPAK CONTASI", {""}, {"ELRİNG", "CORTECO", "FEBİ"}, 600, 2400, "ADET", 1, 1},
        {"0304", "MOTOR TAKOZU", {"SAĞ", "SOL", "ARKA"}, {"LEMFÖRDER", "FEBİ", "CORTECO", "SWAG"}, 500, 2200, "ADET", 1, 1},
        {"0305", "ENJEKTÖR", {""}, {"BOSCH", "DELPHİ", "DENSO"}, 3000, 12000, "ADET", 1, 1},
        {"0401", "AMORTİSÖR", {"ÖN", "ARKA"}, {"SACHS", "MONROE", "KYB", "BİLSTEİN"}, 1200, 4500, "ADET", 1, 1},
        {"0402", "ROTİL", {"SAĞ", "SOL"}, {"LEMFÖRDER", "TRW", "FEBİ", "MOOG", "SWAG"}, 300, 1100, "ADET", 1, 1},
        {"0403", "ROT BAŞI", {"SAĞ", "SOL"}, {"LEMFÖRDER", "TRW", "FEBİ", "MOOG", "SWAG"}, 280, 1000, "ADET", 1, 1},
        {"0404", "SALINCAK", {"ÖN SAĞ", "ÖN SOL"}, {"LEMFÖRDER", "TRW", "FEBİ", "MOOG"}, 900, 3200, "ADET", 1, 1},
        {"0405", "AKS KÖRÜĞÜ", {"TEKER TARAFI", "ŞANZIMAN TARAFI"}, {"FEBİ", "SKF", "LÖBRO", "SWAG"}, 150, 600, "TAKIM", 1, 10},
        {"0406", "TEKER RULMANI", {"ÖN", "ARKA"}, {"SKF", "FAG", "SNR"}, 600, 2600, "TAKIM", 1, 1},
        {"0501", "BUJİ", {"", "İRİDYUM"}, {"NGK", "BOSCH", "DENSO", "CHAMPİON", "BERU"}, 150, 700, "ADET", 4, 40},
        {"0502", "ATEŞLEME BOBİNİ", {""}, {"BOSCH", "BERU", "DELPHİ", "NGK"}, 900, 3500, "ADET", 1, 1},
        {"0503", "AKÜ", {"60 AH", "72 AH", "90 AH"}, {"VARTA", "MUTLU", "BOSCH", "İNCİ"}, 2500, 6500, "ADET", 1, 1},
        {"0504", "MARŞ MOTORU", {""}, {"BOSCH", "VALEO", "MAHLE"}, 4000, 14000, "ADET", 1, 1},
        {"0505", "ŞARJ DİNAMOSU", {""}, {"BOSCH", "VALEO", "MAHLE"}, 5000, 16000, "ADET", 1, 1},
        {"0601", "DEBRİYAJ SETİ", {"", "VOLANLI"}, {"LUK", "SACHS", "VALEO"}, 3000, 15000, "TAKIM", 1, 1},
        {"0602", "DEBRİYAJ RULMANI", {""}, {"LUK", "SACHS", "VALEO", "SKF"}, 700, 2800, "ADET", 1, 1},
        {"0603", "ŞANZIMAN TAKOZU", {""}, {"LEMFÖRDER", "FEBİ", "CORTECO", "SWAG"}, 450, 1800, "ADET", 1, 1},
        {"0701", "RADYATÖR", {"", "OTOMATİK ŞANZIMAN"}, {"NİSSENS", "VALEO", "BEHR", "MAHLE"}, 2200, 7500, "ADET", 1, 1},
        {"0702", "TERMOSTAT", {""}, {"WAHLER", "MAHLE", "GATES", "FEBİ"}, 300, 1400, "ADET", 1, 10},
        {"0703", "KLİMA KOMPRESÖRÜ", {""}, {"DENSO", "VALEO", "SANDEN", "NİSSENS"}, 9000, 26000, "ADET", 1, 1},
        {"0704", "FAN MOTORU", {""}, {"BOSCH", "VALEO", "NİSSENS"}, 1800, 6500, "ADET", 1, 1},
        {"0801", "FAR AMPULÜ", {"H4", "H7", "H1"}, {"OSRAM", "PHİLİPS", "BOSCH"}, 60, 400, "ADET", 1, 10},
        {"0802", "FAR", {"SAĞ", "SOL"}, {"HELLA", "VALEO", "TYC"}, 2500, 12000, "ADET", 1, 1},
        {"0803", "STOP LAMBASI", {"SAĞ", "SOL"}, {"HELLA", "VALEO", "TYC"}, 900, 4200, "ADET", 1, 1},
        {"0901", "V KAYIŞI", {"6PK1070", "6PK1200", "4PK850"}, {"GATES", "CONTİNENTAL", "DAYCO", "BOSCH"}, 150, 600, "ADET", 1, 10},
        {"0902", "TRİGER KAYIŞI", {""}, {"GATES", "CONTİNENTAL", "DAYCO"}, 450, 1600, "ADET", 1, 1},
        {"0903", "EKSANTRİK ZİNCİR SETİ", {""}, {"FEBİ", "INA", "SWAG"}, 2500, 8500, "TAKIM", 1, 1},
        {"1001", "SİLECEK SÜPÜRGESİ", {"600/400", "650/400", "ARKA"}, {"BOSCH", "VALEO", "SWF", "DENSO"}, 150, 900, "TAKIM", 1, 10},
        {"1002", "CAM KRİKOSU", {"ÖN SAĞ", "ÖN SOL"}, {"VALEO", "FEBİ", "ÖZEN"}, 900, 3400, "ADET", 1, 1},
    };
    return v;
}

// Columns: name as written in altKategoriler, stock code prefix, part number pattern, quality and
// currency. Prefixes and patterns are plain ASCII because yeniAile reads them with fromLatin1. A
// brand's position is its slot in m_markaSayaci and also enters its code formula, so reordering
// rows changes every generated code.
const std::vector<Marka>& markalar() {
    static const std::vector<Marka> v = {
        {"BOSCH", "BOS", "0 986 ### ###", 0, 1},   {"TRW", "TRW", "GDB######", 0, 1},
        {"BREMBO", "BRE", "P ## ####", 0, 1},       {"TEXTAR", "TEX", "2###.####", 0, 1},
        {"FERODO", "FER", "FDB######", 1, 1},       {"ATE", "ATE", "13.####-####", 0, 1},
        {"BALO", "BAL", "BL-######", 2, 0},         {"MANN", "MAN", "W ###/###", 0, 1},
        {"MAHLE", "MAH", "OC ######", 0, 1},        {"FİLTRON", "FIL", "OP ###/###", 1, 1},
        {"ESEN", "ESN", "ES-######", 2, 0},         {"DELPHİ", "DEL", "HDF######", 1, 2},
        {"DENSO", "DNS", "DCP######", 0, 2},        {"GATES", "GAT", "K0######", 0, 2},
        {"CONTİNENTAL", "CON", "CT######K1", 0, 1}, {"DAYCO", "DAY", "KTB######", 1, 1},
        {"SKF", "SKF", "VKBA ######", 0, 1},        {"INA", "INA", "530 ####.##", 0, 1},
        {"DOLZ", "DOL", "D######", 2, 1},           {"ELRİNG", "ELR", "###.###", 0, 1},
        {"CORTECO", "COR", "######B", 1, 1},        {"LEMFÖRDER", "LEM", "## ####-01", 0, 1},
        {"FEBİ", "FEB", "######", 1, 1},            {"SWAG", "SWA", "## ## ####", 2, 1},
        {"MOOG", "MOO", "FI-BJ-######", 1, 2},      {"LÖBRO", "LOB", "######", 1, 1},
        {"SNR", "SNR", "R######", 1, 1},            {"FAG", "FAG", "713 ######", 0, 1},
        {"SACHS", "SAC", "3000 ### ###", 0, 1},     {"MONROE", "MON", "G######", 1, 2},
        {"KYB", "KYB", "33######", 1, 2},           {"BİLSTEİN", "BIL", "22-######", 0, 1},
        {"NGK", "NGK", "BKR######", 0, 2},          {"BERU", "BER", "ZS ######", 1, 1},
        {"CHAMPİON", "CHA", "OE######", 1, 2},      {"VARTA", "VAR", "5## ### ###", 0, 1},
        {"MUTLU", "MUT", "L######", 1, 0},          {"İNCİ", "INC", "IA-######", 2, 0},
        {"VALEO", "VAL", "8######", 0, 1},          {"LUK", "LUK", "### #### ##", 0, 1},
        {"NİSSENS", "NIS", "6######", 1, 1},        {"BEHR", "BEH", "8MK ### ###", 0, 1},
        {"WAHLER", "WAH", "####.##D", 1, 1},        {"SANDEN", "SAN", "SD7V######", 1, 2},
        {"OSRAM", "OSR", "64######", 0, 1},         {"PHİLİPS", "PHI", "12######C1", 0, 1},
        {"HELLA", "HEL", "1EG ### ###", 0, 1},      {"TYC", "TYC", "20-######", 2, 2},
        {"SWF", "SWF", "116######", 1, 1},          {"ÖZEN", "OZN", "OZ######", 2, 0},
    };
    return v;
}

// Ids are given from 1 upward, in table order, when the list is first built. Products store them
// in araclar, so inserting a row shifts the id of every row after it.
const std::vector<Arac>& araclar() {
    static const std::vector<Arac> v = [] {
        struct Tanim {
            const char* marka;
            const char* model;
            std::vector<const char*> motorlar;
            // Marks a commercial vehicle; products fitted to it get sub group HT instead of BN.
            bool ticari;
        };
        const std::vector<Tanim> t = {
            {"FİAT", "DOBLO", {"1.3 MJT", "1.6 MJT", "1.4"}, true},
            {"FİAT", "FİORİNO", {"1.3 MJT", "1.4"}, true},
            {"FİAT", "LİNEA", {"1.3 MJT", "1.4 FIRE"}, false},
            {"FİAT", "EGEA", {"1.3 MJT", "1.6 MJT", "1.4 FIRE"}, false},
            {"FİAT", "PUNTO", {"1.3 MJT", "1.2"}, false},
            {"FİAT", "DUCATO", {"2.3 MJT", "2.0 MJT"}, true},
            {"RENAULT", "CLİO", {"1.5 DCİ", "1.2 16V", "0.9 TCE"}, false},
            {"RENAULT", "MEGANE", {"1.5 DCİ", "1.6 16V"}, false},
            {"RENAULT", "FLUENCE", {"1.5 DCİ", "1.6 16V"}, false},
            {"RENAULT", "SYMBOL", {"1.5 DCİ", "1.2 16V"}, false},
            {"RENAULT", "KANGOO", {"1.5 DCİ"}, true},
            {"RENAULT", "TRAFİC", {"1.6 DCİ", "2.0 DCİ"}, true},
            {"RENAULT", "MASTER", {"2.3 DCİ"}, true},
            {"RENAULT", "CAPTUR", {"1.5 DCİ", "1.3 TCE"}, false},
            {"DACİA", "DUSTER", {"1.5 DCİ", "1.6 16V"}, false},
            {"DACİA", "SANDERO", {"1.5 DCİ", "0.9 TCE"}, false},
            {"DACİA", "LOGAN", {"1.5 DCİ", "1.4 MPİ"}, false},
            {"DACİA", "LODGY", {"1.5 DCİ"}, false},
            {"FORD", "FOCUS", {"1.6 TDCİ", "1.5 TDCİ", "1.6 Tİ-VCT"}, false},
            {"FORD", "FİESTA", {"1.4 TDCİ", "1.25"}, false},
            {"FORD", "CONNECT", {"1.8 TDCİ", "1.5 TDCİ"}, true},
            {"FORD", "COURİER", {"1.5 TDCİ", "1.6 TDCİ"}, true},
            {"FORD", "TRANSİT", {"2.2 TDCİ", "2.4 TDCİ"}, true},
            {"FORD", "MONDEO", {"2.0 TDCİ"}, false},
            {"FORD", "KUGA", {"2.0 TDCİ", "1.5 ECOBOOST"}, false},
            {"VW", "PASSAT", {"2.0 TDİ", "1.6 TDİ", "1.4 TSİ"}, false},
            {"VW", "GOLF", {"1.6 TDİ", "1.4 TSİ", "2.0 TDİ"}, false},
            {"VW", "POLO", {"1.4 TDİ", "1.2 TSİ"}, false},
            {"VW", "JETTA", {"1.6 TDİ", "1.4 TSİ"}, false},
            {"VW", "CADDY", {"1.6 TDİ", "2.0 TDİ"}, true},
            {"VW", "TRANSPORTER", {"2.0 TDİ", "2.5 TDİ"}, true},
            {"VW", "TİGUAN", {"2.0 TDİ"}, false},
            {"AUDİ", "A3", {"1.6 TDİ", "1.4 TFSİ"}, false},
            {"AUDİ", "A4", {"2.0 TDİ", "1.8 TFSİ"}, false},
            {"AUDİ", "A6", {"2.0 TDİ", "3.0 TDİ"}, false},
            {"AUDİ", "Q3", {"2.0 TDİ"}, false},
            {"SKODA", "OCTAVİA", {"1.6 TDİ", "1.4 TSİ"}, false},
            {"SKODA", "FABİA", {"1.4 TDİ", "1.2 TSİ"}, false},
            {"SKODA", "SUPERB", {"2.0 TDİ"}, false},
            {"SEAT", "LEON", {"1.6 TDİ", "1.4 TSİ"}, false},
            {"SEAT", "IBİZA", {"1.4 TDİ", "1.2 TSİ"}, false},
            {"OPEL", "ASTRA", {"1.3 CDTİ", "1.6", "1.4 TURBO"}, false},
            {"OPEL", "CORSA", {"1.3 CDTİ", "1.2", "1.4"}, false},
            {"OPEL", "İNSİGNİA", {"2.0 CDTİ"}, false},
            {"OPEL", "VECTRA", {"1.9 CDTİ", "1.6"}, false},
            {"OPEL", "COMBO", {"1.3 CDTİ", "1.6 CDTİ"}, true},
            {"PEUGEOT", "206", {"1.4 HDİ", "1.4"}, false},
            {"PEUGEOT", "207", {"1.4 HDİ", "1.6 HDİ"}, false},
            {"PEUGEOT", "301", {"1.6 HDİ", "1.2 VTİ"}, false},
            {"PEUGEOT", "308", {"1.6 HDİ", "1.6 THP"}, false},
            {"PEUGEOT", "3008", {"1.6 HDİ"}, false},
            {"PEUGEOT", "PARTNER", {"1.6 HDİ"}, true},
            {"PEUGEOT", "BOXER", {"2.2 HDİ"}, true},
            {"CİTROEN", "C3", {"1.4 HDİ", "1.6 HDİ"}, false},
            {"CİTROEN", "C4", {"1.6 HDİ"}, false},
            {"CİTROEN", "BERLİNGO", {"1.6 HDİ"}, true},
            {"CİTROEN", "C-ELYSEE", {"1.6 HDİ", "1.2 VTİ"}, false},
            {"CİTROEN", "JUMPER", {"2.2 HDİ"}, true},
            {"TOYOTA", "COROLLA", {"1.4 D-4D", "1.6 VVT-İ", "1.33 VVT-İ"}, false},
            {"TOYOTA", "YARİS", {"1.4 D-4D", "1.33 VVT-İ"}, false},
            {"TOYOTA", "AURİS", {"1.4 D-4D", "1.6 VVT-İ"}, false},
            {"TOYOTA", "HİLUX", {"2.5 D-4D", "2.4 D-4D"}, true},
            {"TOYOTA", "C-HR", {"1.2 T", "1.8 HYBRİD"}, false},
            {"HYUNDAİ", "İ20", {"1.4 CRDİ", "1.4 MPİ"}, false},
            {"HYUNDAİ", "ACCENT", {"1.5 CRDİ", "1.4"}, false},
            {"HYUNDAİ", "ELANTRA", {"1.6 CRDİ", "1.6"}, false},
            {"HYUNDAİ", "TUCSON", {"2.0 CRDİ", "1.6 T-GDİ"}, false},
            {"HYUNDAİ", "İ30", {"1.6 CRDİ"}, false},
            {"KİA", "RİO", {"1.4 CRDİ", "1.4"}, false},
            {"KİA", "CEED", {"1.6 CRDİ"}, false},
            {"KİA", "SPORTAGE", {"2.0 CRDİ", "1.6 GDİ"}, false},
            {"HONDA", "CİVİC", {"1.6 İ-DTEC", "1.6 İ-VTEC"}, false},
            {"HONDA", "JAZZ", {"1.4 İ-VTEC"}, false},
            {"HONDA", "CR-V", {"1.6 İ-DTEC", "2.0 İ-VTEC"}, false},
            {"MERCEDES", "SPRİNTER", {"313 CDİ", "316 CDİ"}, true},
            {"MERCEDES", "VİTO", {"111 CDİ", "114 CDİ"}, true},
            {"MERCEDES", "C-SERİSİ", {"C180", "C200 CDİ"}, false},
            {"MERCEDES", "E-SERİSİ", {"E200", "E250 CDİ"}, false},
            {"BMW", "3-SERİSİ", {"320D", "316İ"}, false},
            {"BMW", "5-SERİSİ", {"520D", "525D"}, false},
            {"BMW", "X1", {"18D", "20D"}, false},
            {"NİSSAN", "QASHQAİ", {"1.5 DCİ", "1.6 DCİ"}, false},
            {"NİSSAN", "MİCRA", {"1.5 DCİ", "1.2"}, false},
            {"NİSSAN", "NAVARA", {"2.5 DCİ"}, true},
        };
        std::vector<Arac> out;
        int id = 0;
        for (const Tanim& a : t)
            out.push_back({++id, a.marka, a.model, a.motorlar, a.ticari});
        return out;
    }();
    return v;
}

namespace {

// The vehicle maker's part number patterns: '#' a digit, '@' a letter.
const char* oemDeseni(const QString& marka) {
    // Keyed by the make exactly as written in araclar(); a make missing here falls back to eight
    // digits.
    static const QHash<QString, const char*> desenler = {
        {QStringLiteral("FİAT"), "5#######"},          {QStringLiteral("RENAULT"), "## ## ### ###"},
        {QStringLiteral("DACİA"), "## ## ### ##R"},     {QStringLiteral("FORD"), "# ### ###"},
        {QStringLiteral("VW"), "#@# ### ###"},          {QStringLiteral("AUDİ"), "8@# ### ###"},
        {QStringLiteral("SKODA"), "#@# ### ###"},       {QStringLiteral("SEAT"), "#@# ### ###"},
        {QStringLiteral("OPEL"), "## ## ###"},          {QStringLiteral("PEUGEOT"), "####.@#"},
        {QStringLiteral("CİTROEN"), "####.@#"},         {QStringLiteral("TOYOTA"), "#####-#####"},
        {QStringLiteral("HYUNDAİ"), "#####-#@@##"},     {QStringLiteral("KİA"), "#####-#@@##"},
        {QStringLiteral("HONDA"), "#####-@@@-@##"},     {QStringLiteral("MERCEDES"), "@ ### ### ## ##"},
        {QStringLiteral("BMW"), "## ## # ### ###"},     {QStringLiteral("NİSSAN"), "#####-@@##@"},
    };
    return desenler.value(marka, "########");
}

// Fills a pattern: the digits of `sayi` from the right into the '#'s, letters
// from `harf` into the '@'s.
QString doldur(const char* desen, quint64 sayi, quint64 harf) {
    // Walks right to left, so the last digit of sayi fills the last '#'. Pattern "## ##" with 1234
    // gives "12 34", and digits beyond the pattern's '#' count are dropped.
    QString out = QString::fromLatin1(desen);
    // 23 letters without I, O and Q; the '@' positions take harf in base 23, again from the right.
    static const char kHarfler[] = "ABCDEFGHJKLMNPRSTUVWXYZ";
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        if (out[i] == u'#') {
            out[i] = QChar(u'0' + int(sayi % 10));
            sayi /= 10;
        } else if (out[i] == u'@') {
            out[i] = QChar(kHarfler[harf % (sizeof(kHarfler) - 1)]);
            harf /= 23;
        }
    }
    return out;
}

// Counts '#' only, so separators and '@' positions add nothing to the code space.
int rakamSayisi(const char* desen) { return int(std::count(desen, desen + qstrlen(desen), '#')); }

// 10 to the n: the number of values that n pattern digits can hold, 1000000 for "######".
quint64 onUzeri(int n) {
    quint64 v = 1;
    for (int i = 0; i < n; ++i)
        v *= 10;
    return v;
}

// Warning texts; yeniAile attaches one to about one product in 300.
const char* const kUyarilar[] = {"Bu ürün iade alınmaz. Devam etmek istiyor musunuz?",
                                 "Montajı yetkili serviste yapılmalıdır. Devam edilsin mi?",
                                 "Ürün çift olarak satılır, miktarı kontrol ediniz. Devam edilsin mi?"};

} // namespace

// One running counter per brand, indexed like markalar() and starting at 0.
UrunUretici::UrunUretici() : m_markaSayaci(markalar().size(), 0) {}

// A fresh generator also lands in yeniAile on the first call, since m_aile starts empty.
Urun UrunUretici::sonraki() {
    if (m_siradaki >= m_aile.size())
        yeniAile();
    return m_aile[m_siradaki++];
}

// Every m_rnd call shifts all later draws, so adding, removing or reordering one changes every
// product generated after it.
void UrunUretici::yeniAile() {
    m_aile.clear();
    m_siradaki = 0;
    // The family number feeds the equivalence group name further down.
    const int aileNo = ++m_aileNo;
    const auto& altlar = altKategoriler();
    const auto& aracListesi = araclar();
    // Four picks, each uniform over its list: a sub category, one of its variants, a vehicle, and
    // one of its engines.
    const AltKategori& alt = altlar[size_t(m_rnd.below(int(altlar.size())))];
    const QString varyant = QString::fromUtf8(alt.varyantlar[size_t(m_rnd.below(int(alt.varyantlar.size())))]);
    const Arac& arac = aracListesi[size_t(m_rnd.below(int(aracListesi.size())))];
    const QString motor = QString::fromUtf8(arac.motorlar[size_t(m_rnd.below(int(arac.motorlar.size())))]);
    const QString aracMarka = QString::fromUtf8(arac.marka);

    // Further models of the same make the part fits.
    QList<int> uyanlar{arac.id};
    // The first id and model are always the vehicle that appears in the name.
    QStringList modeller{QString::fromUtf8(arac.model)};
    // About 35% of families try one extra model and 10.5% (35% of 30%) try two. A try only counts
    // when it lands on the same make and on a model not yet listed.
    const int ek = m_rnd.below(100) < 35 ? (m_rnd.below(100) < 30 ? 2 : 1) : 0;
    for (int i = 0; i < ek; ++i) {
        const Arac& diger = aracListesi[size_t(m_rnd.below(int(aracListesi.size())))];
        if (qstrcmp(diger.marka, arac.marka) == 0 && !uyanlar.contains(diger.id)) {
            uyanlar << diger.id;
            modeller << QString::fromUtf8(diger.model);
        }
    }
    // The first year is 2005..2019 and the range ends 3..10 years later, capped at 2024, so 2018
    // with the largest offset gives 2018-2024.
    const int ilkYil = 2005 + m_rnd.below(15);
    const QString yillar = QStringLiteral("%1-%2").arg(ilkYil).arg(qMin(2024, ilkYil + 3 + m_rnd.below(8)));
    // Drawn once per family, so every member shares this OEM number.
    const QString oem = doldur(oemDeseni(aracMarka), m_rnd.next(), m_rnd.next());

    // How many brands make it: the family's members.
    static const int kDagilim[] = {30, 25, 25, 12, 8};
    int boyut = 1;
    // Family size is 1..5 with weights 30, 25, 25, 12 and 8 out of 100. r drops by each weight it
    // is not below, so r = 60 passes 30 and 25 and stops at size 3.
    for (int r = m_rnd.below(100), i = 0; i < 5; r -= kDagilim[i], ++i)
        if (r < kDagilim[i]) {
            boyut = i + 1;
            break;
        }
    std::vector<const char*> havuz = alt.markalar;
    // Capped by how many brands make the part, so a part with fewer brands yields smaller
    // families.
    boyut = qMin(boyut, int(havuz.size()));
    // A partial Fisher-Yates shuffle: slot i is swapped with a random slot from i onward, so the
    // first boyut brands are distinct picks.
    for (int i = 0; i < boyut; ++i)
        std::swap(havuz[size_t(i)], havuz[size_t(i + m_rnd.below(int(havuz.size()) - i))]);

    const auto& markaListesi = markalar();
    const AnaKategori* ana = nullptr;
    // The last main category whose code starts the sub category's code wins; with the two-digit
    // codes here, exactly one matches.
    for (const AnaKategori& a : anaKategoriler())
        if (QByteArray(alt.kod).startsWith(a.kod))
            ana = &a;
    for (int i = 0; i < boyut; ++i) {
        const auto it = std::find_if(markaListesi.begin(), markaListesi.end(),
                                     [&](const Marka& m) { return qstrcmp(m.ad, havuz[size_t(i)]) == 0; });
        // The brand's position in markalar(), used for its counter and in its code formula.
        const size_t markaNo = size_t(it - markaListesi.begin());
        const Marka& marka = *it;
        Urun u;
        // Marks the first member, letting a caller tell where each family starts.
        u.aileninIlki = i == 0;
        u.marka = QString::fromUtf8(marka.ad);
        // Each brand's part numbers: a bijection of its running count, so they never repeat.
        const quint64 sayac = quint64(m_markaSayaci[markaNo]++);
        // alan is 10 to the power of the pattern's digit count. Since 7919 shares no factor with
        // 10, the formula maps a brand's first alan counts to distinct values below alan. Example:
        // index 22 with "######" and count 0 gives (0 + 2304038 + 12345) % 1000000 = 316383.
        const quint64 alan = onUzeri(rakamSayisi(marka.desen));
        u.kod = QString::fromLatin1(marka.onek) + u'-' +
                doldur(marka.desen, (sayac * 7919u + quint64(markaNo) * 104729u + 12345u) % alan, sayac);
        u.oem = oem;
        // Part, optional variant, make, first model, engine and brand; further fitting models
        // appear only in aracAciklama.
        u.ad = QString::fromUtf8(alt.parca) + (varyant.isEmpty() ? QString() : u' ' + varyant) + u' ' + aracMarka +
               u' ' + QString::fromUtf8(arac.model) + u' ' + motor + u' ' + u.marka;
        u.grupKodu = QString::fromUtf8(ana->grupKodu);
        u.anaGrup = QString::fromLatin1(ana->kod);
        u.altGrup1 = QString::fromLatin1(alt.kod);
        u.altGrup2 = arac.ticari ? QStringLiteral("HT") : QStringLiteral("BN");
        u.araclar = uyanlar;
        u.aracAciklama = aracMarka + u' ' + modeller.join(QStringLiteral(", "));
        // aciklama holds the variant and aciklama1 the fitting years.
        u.aciklama = varyant;
        u.aciklama1 = yillar;
        // Standard quality (1) leaves this note empty.
        u.aciklama2 = marka.kalite == 0 ? QStringLiteral("OE KALİTE") : marka.kalite == 2 ? QStringLiteral("EKONOMİK") : QString();
        // Only families of two or more get a group, named from the family number padded to six
        // digits: family 42 gives MG000042.
        u.muadilGrup = boyut > 1 ? QStringLiteral("MG%1").arg(aileNo, 6, 10, QLatin1Char('0')) : QString();
        u.birim = QString::fromLatin1(alt.birim);
        u.br1Payda = alt.minSiparis;
        // The minimum order and the box quantity become the two unit denominators.
        u.br2Payda = alt.koliAdet;
        // Indexed by kalite, which must stay within 0..2.
        static const double kKaliteCarpani[] = {1.25, 1.0, 0.7};
        // A cents-rounded draw in the lira range, times the quality factor, times a spread from
        // 0.9 to just under 1.1.
        const double tl = m_rnd.money(alt.fiyatAlt, alt.fiyatUst) * kKaliteCarpani[marka.kalite] *
                          (0.9 + 0.2 * m_rnd.below(1000) / 1000.0);
        u.dovizTipi = marka.doviz;
        // Lira prices keep only fiyat. Foreign ones round the foreign price first and rebuild
        // fiyat from it, so fiyat is dovizFiat times the rate to the cent: 1000 lira at the euro
        // rate gives 27.93 and a fiyat of 999.89.
        if (marka.doviz == 0) {
            u.fiyat = qRound64(tl * 100) / 100.0;
        } else {
            const double kur = marka.doviz == 1 ? kEuroKuru : kDolarKuru;
            u.dovizFiat = qRound64(tl / kur * 100) / 100.0;
            u.fiyat = qRound64(u.dovizFiat * kur * 100) / 100.0;
        }
        u.asgari = m_rnd.between(2, 10);
        // The maximum is always twenty times the minimum, which is 2..10.
        u.azami = u.asgari * 20;
        const int tedarik = m_rnd.below(100);
        // About 3% get S, 1% get A, and the rest get none.
        u.tedarikTipi = tedarik < 3 ? QStringLiteral("S") : tedarik < 4 ? QStringLiteral("A") : QString();
        // About one product in 50 is new and one in 200 is closed.
        u.yeni = m_rnd.below(50) == 0;
        u.kapali = m_rnd.below(200) == 0;
        const int renk = m_rnd.below(400);
        // Colours 1 and 2 each come up about 1% of the time and 3 about 0.5%; otherwise the colour
        // is 0.
        u.renk = renk < 4 ? 1 : renk < 8 ? 2 : renk < 10 ? 3 : 0;
        // One in ten gets 1..20 points; one in five gets a discount limit of 10 or 5, each half
        // the time.
        u.puan = m_rnd.below(10) == 0 ? m_rnd.between(1, 20) : 0;
        u.iskKisit = m_rnd.below(5) == 0 ? (m_rnd.below(2) ? 10 : 5) : 0;
        if (m_rnd.below(300) == 0)
            u.uyari = QString::fromUtf8(kUyarilar[m_rnd.below(int(std::size(kUyarilar)))]);
        // Members are kept in brand pick order, and sonraki returns them starting from index 0.
        m_aile.push_back(std::move(u));
    }
}

} // namespace orderdb::katalog
