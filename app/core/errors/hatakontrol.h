#pragma once

struct HataBilgisi;

// True when the error means that the connection to the order database is
// gone, so that the handler re-opens it instead of reporting the error:
// - the message contains one of the texts by which the server's client
//   libraries have always reported a dropped connection (case-sensitive);
// - the database error says so itself (db::DbError::isConnectionLost: a
//   connection state, a socket or network error code).
// A statement time-out, a busy or locked database and a damaged database file
// are not: they are logged and shown like any other error, so that the user
// knows the order or change did not go through.
bool HataKontrol(const HataBilgisi& hata);
