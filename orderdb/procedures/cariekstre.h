#pragma once

struct sqlite3_context;
struct sqlite3_value;

namespace orderdb {

class ProcedureRegistry;

// The account statement of a customer over TBLCAHAR, the same movements
// VW_CARIBAKIYE and af_YaslandirmaToplami read, so every balance agrees.
// A statement covers one calendar year (of GETDATE()): a first row 'Devir'
// (HAREKET_TURU 'A') carries the balance of the earlier years when it is not
// zero, then the year's movements by date. BAKIYE is the running balance;
// amounts are summed in kuruş, so the last BAKIYE equals @TBORC - @TALACAK
// and, for the current year, the customer's balance.
// - ap_CariHareket @CARIKOD, @TBORC OUTPUT, @TALACAK OUTPUT: the current
//   year's statement. Columns TARIH, BELGE_NO, ACIKLAMA, PLASIYER_KODU,
//   VADE_TARIHI, BORC, ALACAK, BAKIYE, EBELGE ('Getir' with an electronic
//   document), KARGO ('Getir' for a shipped invoice), UUID, TIP, KARGOHTML
//   (the carrier's tracking address, values URL-encoded), HAREKET_TURU
//   ('B' invoice, 'C' return invoice, 'D' collection, 'G' cheque, 'J' unpaid
//   cheque, 'A' brought forward).
// - ap_CariHareketDokumu: the same rows, with the customer's name, address,
//   province, district and telephone in @CARIISIM, @CARIADRES, @CARIL,
//   @CARIILCE, @CARITEL.
// - ap_OncekiSeneCariHareket @CARIKOD: the previous year's statement;
//   ap_OncekiSeneCariToplam @CARIKOD: its debit and credit totals (one row).
// - ap_GetAylikBorc @CARIKOD: the open balance by the month its debits fall
//   due (SURE "01.mm.yyyy - dd.mm.yyyy", BORCT), oldest month first. The
//   balance lies on the latest debits, as af_YaslandirmaToplami lays it.
void registerCariEkstreProcedures(ProcedureRegistry& registry);

// dbo.af_EBelge(document number, customer code): the number of electronic
// documents of that document (0 when it has none).
void eBelgeFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);

} // namespace orderdb
