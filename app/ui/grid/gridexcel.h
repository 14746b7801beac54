#pragma once

#include <QString>

class GridView;

// Asks for a file with the save dialog "SaveDialogExcel" (filter
// "Excel  (*.xls)") and writes the grid there in the .xlsx format: every
// row, every detail row, the footer, the display formats as number formats.
// A name ending in .xls (or without an extension) is written as .xlsx.
// Answers the file written; empty when the dialog was cancelled. A file
// that cannot be written raises grid::ExportError.
QString SaveToExcel(GridView* grid);
// The same without the dialog, to the chosen name.
QString SaveToExcel(GridView* grid, const QString& chosenFile);

// Writes every field of the grid's result (captions are the field names; a
// field shown by a column keeps that column's display format) in the
// result's own order. Answers the file written (".xls" becomes ".xlsx").
QString ExportViewToExcel(GridView* view, const QString& fileName);
