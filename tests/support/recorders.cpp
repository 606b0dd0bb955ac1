/*
 * Stands in for message boxes and the printer by keeping what they are given in lists a test can
 * read. A text job writes directly into its entry in the printer's list, while a window is painted
 * into an image.
 */
#include "tests/support/recorders.h"

#include <QPainter>

void RecordingMessages::show(MessageIcon icon, const QString &prompt, const QString &title)
{
    shown.append(Shown{icon, prompt, title});
    // Called after the message is stored, so the callback already finds it in `shown`.
    if (whileShown) whileShown();
}

QStringList RecordingMessages::prompts() const
{
    QStringList all;
    for (const Shown &message : shown) all << message.prompt;
    return all;
}

std::string RecordingPrinter::Line::text() const
{
    std::string line;
    for (const Piece &piece : pieces) {
        // Columns count from 1: a piece at column 6 after "ab" gets three blanks first. If the
        // line already reaches past the column, the piece simply follows on.
        const size_t start = piece.column > 1 ? static_cast<size_t>(piece.column - 1) : 0;
        if (line.size() < start) line.append(start - line.size(), ' ');
        line += piece.text;
    }
    return line;
}

namespace {

// Keeps the job in the printer's list as it is written, so a test sees it even if it was never finished.
class RecordingJob : public TextPrintJob {
public:
    RecordingJob(RecordingPrinter &printer, size_t index) : printer_(printer), index_(index) {}

    void setFont(const PrintFont &font) override { font_ = font; }
    void printAt(int column, const std::string &text) override
    {
        open().pieces.push_back(RecordingPrinter::Piece{column, text, font_});
    }
    void endLine() override
    {
        // Opens a line if none is open, so ending a line without text records an empty one.
        open();
        lineOpen_ = false;
    }
    void newPage() override
    {
        // The open line is closed first, because a line keeps the page on which it was opened.
        if (lineOpen_) endLine();
        ++job().pages;
    }
    void finish() override
    {
        if (lineOpen_) endLine();
        job().finished = true;
    }

private:
    // Looked up by index each time, as starting another job may move the vector's contents. The
    // printer must outlive the job.
    RecordingPrinter::Job &job() { return printer_.jobs[index_]; }
    RecordingPrinter::Line &open()
    {
        if (!lineOpen_) {
            RecordingPrinter::Line line;
            line.page = job().pages;
            job().lines.push_back(line);
            lineOpen_ = true;
        }
        return job().lines.back();
    }

    RecordingPrinter &printer_;
    size_t index_;
    PrintFont font_;
    bool lineOpen_ = false;
};

}   // namespace

std::unique_ptr<TextPrintJob> RecordingPrinter::startTextJob(const std::string &documentName)
{
    // Thrown before anything is listed, so a refused job leaves no trace.
    if (!available) throw PrinterFault(true);
    Job job;
    job.documentName = documentName;
    jobs.push_back(job);
    return std::make_unique<RecordingJob>(*this, jobs.size() - 1);
}

void RecordingPrinter::printWindow(const WindowPicture &picture, const QString &documentName)
{
    if (!available) throw PrinterFault(true);
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        picture.paint(painter, 1);
    }
    images.push_back(Image{image, documentName});
}
