// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer under Qt's encoders. Qt's image writer and its SVG and PDF
// generators do not all tell when their device refused bytes, so success is
// judged by the bytes the device took, not by what the encoder returned.
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "SafeFile.h"

namespace picture {

// A write-only device that knows whether every byte it was given was taken.
class TCheckedDevice : public QIODevice {
    Q_OBJECT

public:
    using QIODevice::QIODevice;
    bool isSequential() const override { return true; }
    // Why a write was refused here or below; None while all went through.
    virtual safefile::TProblem Refusal() const = 0;
    // The last word before the file is committed (a layer that buffers
    // flushes here); false fails the write.
    virtual bool Finish() { return Refusal() == safefile::TProblem::None; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

// The safe file as a device.
class TSafeFileDevice : public TCheckedDevice {
    Q_OBJECT

public:
    explicit TSafeFileDevice(safefile::TSafeFile& file);
    safefile::TProblem Refusal() const override { return file_.Failure().problem; }

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    safefile::TSafeFile& file_;
};

// A layer between an encoder and the device below, which passes the bytes
// on. Subclasses watch them (progress), or refuse them (a cancel).
class TPassThroughDevice : public TCheckedDevice {
    Q_OBJECT

public:
    explicit TPassThroughDevice(TCheckedDevice& below);
    safefile::TProblem Refusal() const override;
    bool Finish() override { return refusal_ == safefile::TProblem::None && below_.Finish(); }
    qint64 Passed() const { return passed_; }

protected:
    // How many of these bytes go on (all by default). Fewer is a short
    // write; a subclass says why with Refuse.
    virtual qint64 Admit(qint64 size) { return size; }
    void Refuse(safefile::TProblem why);
    qint64 writeData(const char* data, qint64 size) override;

private:
    TCheckedDevice& below_;
    safefile::TProblem refusal_ = safefile::TProblem::None;
    qint64 passed_ = 0;
};

// Writes the encoder's bytes into the file.
using TEncoder = std::function<bool(QIODevice&)>;
// Puts a layer over the safe file's device (the window's progress and
// cancel); empty for none.
using TLayer = std::function<std::unique_ptr<TPassThroughDevice>(TCheckedDevice& below)>;

// The target is replaced only when the encoder said yes, every byte was
// taken, and the sync, close and rename succeeded; otherwise it keeps its
// old bytes and nothing is left beside it. The name is the system's bytes.
std::optional<safefile::TFailure> SaveWith(const std::string& path, const TEncoder& encode, const TLayer& layer = {});

// The reason in the program's language.
QString ReasonText(const safefile::TFailure& failure);

// A name the user sees as the system's bytes, and back; lossless where the
// name came from the system.
std::string FileBytes(const QString& name);
QString ShownName(const std::string& bytes);

}  // namespace picture
