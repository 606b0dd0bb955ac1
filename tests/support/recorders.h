#ifndef TESTS_SUPPORT_RECORDERS_H
#define TESTS_SUPPORT_RECORDERS_H

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <string>
#include <vector>

#include "shell/seams.h"

// Message boxes: returns at once and keeps what was shown, so flows with a box in the middle
// (second solution, next solution) run straight through.
class RecordingMessages : public MessageSeam {
public:
    struct Shown {
        MessageIcon icon;
        QString prompt;
        QString title;
    };
    void show(MessageIcon icon, const QString &prompt, const QString &title) override;
    // The prompts of the messages shown, in their order.
    QStringList prompts() const;
    QVector<Shown> shown;
    // Called while a message is up, as the user would look at the window behind it.
    std::function<void()> whileShown;
};

// The printer: keeps every text job's lines (font and column of every piece) and every image.
class RecordingPrinter : public PrinterSeam {
public:
    struct Piece {
        int column;
        std::string text;
        PrintFont font;
    };
    struct Line {
        std::vector<Piece> pieces;
        int page = 1;
        // The line as plain text: each piece padded with blanks up to its column.
        std::string text() const;
    };
    struct Job {
        std::string documentName;
        std::vector<Line> lines;
        int pages = 1;
        bool finished = false;
    };
    // A printed window as it would look at the screen's own scale.
    struct Image {
        QImage image;
        QString documentName;
    };

    std::unique_ptr<TextPrintJob> startTextJob(const std::string &documentName) override;
    void printWindow(const WindowPicture &picture, const QString &documentName) override;

    bool available = true;   // false: behaves as a machine without a default printer
    std::vector<Job> jobs;
    std::vector<Image> images;
};

class RecordingProgramEnd : public ProgramEndSeam {
public:
    void endProgram() override { ++ended; }
    int ended = 0;
};

#endif
