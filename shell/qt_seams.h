#ifndef SHELL_QT_SEAMS_H
#define SHELL_QT_SEAMS_H

#include "shell/seams.h"

// The program's side of the seams: QMessageBox, QPrinter on the default printer, and the end of
// the application.
class QtMessages : public MessageSeam {
public:
    void show(MessageIcon icon, const QString &prompt, const QString &title) override;
};

class QtPrinter : public PrinterSeam {
public:
    std::unique_ptr<TextPrintJob> startTextJob(const std::string &documentName) override;
    void printWindow(const WindowPicture &picture, const QString &documentName) override;
    // For the end-to-end test: print into this PDF file instead of the default printer.
    QString outputPdf;
};

class QtProgramEnd : public ProgramEndSeam {
public:
    void endProgram() override;
};

#endif
