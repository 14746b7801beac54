#pragma once

struct HataBilgisi;

// True when the error means that the connection to the order database is
// gone, so that the handler re-opens it instead of reporting the error:
// - the message contains one of the texts by which the server's client
//   libraries have always reported a dropped connection (case-sensitive);
// - the database error says so itself (db::DbError::isConnectionLost), or
//   carries an ODBC connection state (class 08) or a time-out (HYT00);
// - the embedded database reports that its file went away or broke.
bool HataKontrol(const HataBilgisi& hata);
