// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeSave.h"

#include <QCoreApplication>
#include <QFile>

namespace picture {

// Carries an encoder's bytes into a safe file through a chain of devices and commits the file only
// when the whole chain agrees. SaveWith stacks, from the encoder down, TShieldDevice, the optional
// layer and TSafeFileDevice. Bytes travel down, while Refusal and Finish ask down the same chain
// and bring the answer back. Each device holds only a reference to what lies below, so the lower
// one must outlive it.
TSafeFileDevice::TSafeFileDevice(safefile::TSafeFile& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// All or nothing: either the whole size is reported as taken or -1, never a part.
qint64 TSafeFileDevice::writeData(const char* data, qint64 size) {
    if (size < 0) return -1;
    return file_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
}

TPassThroughDevice::TPassThroughDevice(TCheckedDevice& below) : below_(below) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

safefile::TProblem TPassThroughDevice::Refusal() const {
    return refusal_ != safefile::TProblem::None ? refusal_ : below_.Refusal();
}

// The first reason stays. One that Admit gives through Refuse therefore wins over the InputOutput
// which writeData adds for the short write.
void TPassThroughDevice::Refuse(safefile::TProblem why) {
    if (refusal_ == safefile::TProblem::None) refusal_ = why;
}

qint64 TPassThroughDevice::writeData(const char* data, qint64 size) {
    if (Refusal() != safefile::TProblem::None) return -1;
    // The clamp keeps a subclass's answer within 0 ... size. If Admit allows 40 of 100 bytes, 40
    // go on, the refusal is set and every later write returns -1.
    const qint64 admitted = std::clamp<qint64>(Admit(size), 0, size);
    // A short write is a failure even when the encoder goes on regardless.
    if (admitted < size) Refuse(safefile::TProblem::InputOutput);
    if (admitted == 0) return -1;
    const qint64 written = below_.write(data, admitted);
    if (written > 0) passed_ += written;
    return written;
}

namespace {

// The device the encoder sees. It never refuses: Qt's PNG writer leaves
// through libpng's error jump on a refused write, which prints a line of its
// own and leaks its row table. A failure below is kept here instead, and the
// encoder's remaining bytes go nowhere.
class TShieldDevice : public TCheckedDevice {
public:
    explicit TShieldDevice(TCheckedDevice& below) : below_(below) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    safefile::TProblem Refusal() const override {
        return short_ ? safefile::TProblem::InputOutput : below_.Refusal();
    }
    bool Finish() override { return !short_ && below_.Finish(); }

protected:
    qint64 writeData(const char* data, qint64 size) override {
        // After the first failure nothing more is passed down. short_ is set only when the device
        // below took too little without naming a reason; otherwise its own reason is the one
        // reported.
        if (Refusal() == safefile::TProblem::None && below_.write(data, size) != size) short_ = below_.Refusal() == safefile::TProblem::None;
        return size;
    }

private:
    TCheckedDevice& below_;
    bool short_ = false;
};

}  // namespace

std::optional<safefile::TFailure> SaveWith(const std::string& path, const TEncoder& encode, const TLayer& layer) {
    safefile::TSafeFile file;
    if (!file.Open(path)) return file.Failure();
    TSafeFileDevice device(file);
    // Declared after the file and its device, so the layer and the shield are destroyed before
    // what they refer to.
    const std::unique_ptr<TPassThroughDevice> top = layer ? layer(device) : nullptr;
    TShieldDevice out(top ? static_cast<TCheckedDevice&>(*top) : device);
    const bool encoded = encode(out);
    // Finish runs before the refusal is read, since a layer's last flush can itself be refused.
    const bool finished = out.Finish();
    if (!encoded || !finished || out.Refusal() != safefile::TProblem::None) {
        // A failure the file already holds is kept. Otherwise the chain's reason is recorded, or
        // NotProduced when the encoder gave up although no write was refused.
        if (!file.Failed()) {
            const safefile::TProblem why = out.Refusal();
            file.Fail(why != safefile::TProblem::None ? why : safefile::TProblem::NotProduced);
        }
        return file.Failure();
    }
    if (!file.Commit()) return file.Failure();
    return std::nullopt;
}

QString ReasonText(const safefile::TFailure& failure) {
    QString text = QCoreApplication::translate("safefile", safefile::ReasonTemplate(failure.problem));
    // QString::arg warns when a text has no marker, so it is called only for templates that have
    // one.
    if (text.contains(QLatin1String("%1"))) text = text.arg(ShownName(safefile::ReasonArgument(failure)));
    return text;
}

std::string FileBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString ShownName(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

}  // namespace picture
