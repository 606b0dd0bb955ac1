#ifndef CORE_PRINT_JOB_H
#define CORE_PRINT_JOB_H

#include <memory>
#include <string>

// A text job on a printer: text placed at print (tab) columns, line by line, in a chosen font.
// Print column n starts n - 1 average character widths of the current font from the left edge
// of the printable area. A new page starts by itself when the next line would not fit.

struct PrintFont {
    std::string family;   // "Courier New", "Arial"
    double pointSize = 12;
    bool bold = false;
    bool underline = false;
    bool operator==(const PrintFont &o) const
    {
        return family == o.family && pointSize == o.pointSize && bold == o.bold && underline == o.underline;
    }
};

class TextPrintJob {
public:
    virtual ~TextPrintJob() = default;
    virtual void setFont(const PrintFont &font) = 0;
    // Places text on the current line at a print column (1 = the left edge).
    virtual void printAt(int column, const std::string &text) = 0;
    // Ends the current line; the next text goes on the line below (an empty line if nothing was put).
    virtual void endLine() = 0;
    virtual void newPage() = 0;
    // Ends the job and sends it. Throws PrinterFault when the printer refused it.
    virtual void finish() = 0;

    void printLine(int column, const std::string &text)
    {
        printAt(column, text);
        endLine();
    }
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Starts a job on the default printer, without a dialog. Throws PrinterFault when there is none.
    virtual std::unique_ptr<TextPrintJob> startTextJob(const std::string &documentName) = 0;
};

#endif
