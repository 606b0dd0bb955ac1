#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "core/module1.h"
#include "core/numeric.h"
#include "shell/calculator_window.h"
#include "shell/fault_message.h"
#include "shell/qt_text.h"

// A run: the guard around every command of a calculator window, and the boxes and report lines
// it holds until it commits them.

void CalculatorWindow::runGuarded(const std::function<void()> &command, const RefusedRun &refused)
{
    const bool outermost = runDepth_ == 0;
    ++runDepth_;
    try {
        command();
    } catch (const ReportFull &fault) {
        --runDepth_;
        if (outermost) dropHeldRun();
        tellFault(fault);
        return;
    } catch (const CalcFault &fault) {
        --runDepth_;
        // A refused run keeps what it wrote before the fault, if that fits.
        if (outermost && !endHeldRunOrTellFull()) return;
        runRefusalStep(refused.before, fault);
        if (refused.message == RefusalMessage::Shown) tellFault(fault);
        runRefusalStep(refused.after, fault);
        return;
    } catch (...) {
        --runDepth_;
        if (outermost) dropHeldRun();
        throw;
    }
    // The run is over before what it holds is committed: a full report found here ends it as
    // one found inside it does, and the next run starts afresh.
    --runDepth_;
    if (outermost) endHeldRunOrTellFull();
}

bool CalculatorWindow::endHeldRunOrTellFull()
{
    try {
        endHeldRun();
        return true;
    } catch (const ReportFull &full) {
        dropHeldRun();
        tellFault(full);
        return false;
    }
}

void CalculatorWindow::runRefusalStep(const std::function<void(const CalcFault &)> &step, const CalcFault &fault)
{
    if (!step) return;
    try {
        step(fault);
    } catch (const CalcFault &late) {
        tellFault(late);
    }
}

void CalculatorWindow::tellFault(const CalcFault &fault) { TellFault(context(), fault); }

void CalculatorWindow::holdRun()
{
    if (holding_) return;
    m().OpenReportBlock();
    holding_ = true;
}

CalculatorWindow::HeldRun::HeldRun(CalculatorWindow &window)
    : window_(window), outermost_(!window.holding_), exceptionsAtStart_(std::uncaught_exceptions())
{
    window_.holdRun();
}

CalculatorWindow::HeldRun::~HeldRun() noexcept(false)
{
    // A fault on its way out is the guard's to settle: it commits what was held before a
    // refusal and drops it all when the report is full. Otherwise what was held is committed
    // here, and a full report found doing so stops the run as one found inside the scope would:
    // the guard drops what is held and tells it, and nothing after the scope runs.
    if (outermost_ && std::uncaught_exceptions() == exceptionsAtStart_) window_.endHeldRun();
}

void CalculatorWindow::commitRun()
{
    if (!holding_) return;
    m().CommitReportBlock();
    applyHeldBoxes();
}

void CalculatorWindow::endHeldRun()
{
    if (!holding_) return;
    commitRun();
    m().CloseReportBlock();
    holding_ = false;
}

void CalculatorWindow::dropHeldRun()
{
    if (!holding_) return;
    m().DropReportBlock();
    heldBoxes_.clear();
    holding_ = false;
}

void CalculatorWindow::applyHeldBoxes()
{
    const QVector<HeldBox> held = std::exchange(heldBoxes_, {});
    for (const HeldBox &h : held) {
        if (!h.box) continue;
        h.box->setText(h.text);
        h.box->setCursorPosition(0);
    }
}

void CalculatorWindow::onClick(QPushButton *button, std::function<void()> command, RefusedRun refused)
{
    connect(button, &QPushButton::clicked, this, [this, command, refused] { runGuarded(command, refused); });
}

void CalculatorWindow::onSelectionChanged(QListWidget *list, std::function<void()> command, RefusedRun refused)
{
    connect(list, &QListWidget::itemSelectionChanged, this, [this, command, refused] { runGuarded(command, refused); });
}

void CalculatorWindow::showMessage(MessageIcon icon, const QString &prompt, const QString &title)
{
    commitRun();
    context().messages.show(icon, prompt, title);
}

void CalculatorWindow::setBox(QLineEdit *box, const QString &text)
{
    if (!holding_) {
        box->setText(text);
        box->setCursorPosition(0);
        return;
    }
    for (HeldBox &h : heldBoxes_) {
        if (h.box == box) {
            h.text = text;
            return;
        }
    }
    heldBoxes_.append({box, text});
}

void CalculatorWindow::setBox(QLineEdit *box, const std::string &text) { setBox(box, qs(text)); }

QString CalculatorWindow::boxText(const QLineEdit *box) const
{
    for (const HeldBox &h : heldBoxes_)
        if (h.box == box) return h.text;
    return box->text();
}

bool CalculatorWindow::holdsNumber(const QLineEdit *box) const { return IsNumeric(boxText(box).toStdString()); }

float CalculatorWindow::valueOf(const QLineEdit *box) const { return ToSingle(boxText(box).toStdString()); }

std::optional<float> CalculatorWindow::readDimensionBox(QLineEdit *box, const std::string &label)
{
    if (!holdsNumber(box)) return std::nullopt;
    const float feet = m().ParseFeetInches(valueOf(box), label);
    setBox(box, m().FeetInchesText);
    return feet;
}

void CalculatorWindow::requireNumber(QLineEdit *box, const std::string &boxName) const
{
    if (!holdsNumber(box)) throw InvalidBoxInput(box, boxName);
}

std::optional<std::int16_t> CalculatorWindow::readCountBox(const QLineEdit *box) const
{
    return ReadCount(boxText(box).toStdString());
}

float CalculatorWindow::readRequiredDimension(QLineEdit *box, const std::string &label, const std::string &boxName)
{
    requireNumber(box, boxName);
    return *readDimensionBox(box, label);
}

std::optional<float> CalculatorWindow::readDimensionBoxQuietly(QLineEdit *box)
{
    const std::optional<float> feet = m().ReadDimensionQuietly(boxText(box).toStdString());
    if (feet) setBox(box, m().FeetInchesText);
    return feet;
}

std::optional<float> CalculatorWindow::readUsableDimensionBoxQuietly(QLineEdit *box)
{
    try {
        return readDimensionBoxQuietly(box);
    } catch (const EntryOutOfRange &) {
        return std::nullopt;
    }
}

void CalculatorWindow::showLength(QLineEdit *box, float feet, const std::string &label)
{
    m().FormatFeetInches(feet, label);
    setBox(box, m().FeetInchesText);
}

std::optional<float> CalculatorWindow::readAngleBox(QLineEdit *box, const std::string &label, AngleReading reading)
{
    const std::optional<TypedAngle> angle = readTypedAngleBox(box, label, reading);
    if (!angle) return std::nullopt;
    return angle->radians;
}

std::optional<TypedAngle> CalculatorWindow::readTypedAngleBox(QLineEdit *box, const std::string &label,
                                                              AngleReading reading)
{
    if (!holdsNumber(box)) return std::nullopt;
    const float degrees = valueOf(box);
    if (reading == AngleReading::Degrees) {
        const float radians = m().FormatDegrees(degrees, label);
        setBox(box, m().DegreesText);
        return TypedAngle{degrees, radians};
    }
    const float radians = m().FormatDegreesBevel(degrees, label);
    setBox(box, reading == AngleReading::DegreesAndBevelShown ? m().AngleLine : m().DegreesText);
    return TypedAngle{degrees, radians};
}
