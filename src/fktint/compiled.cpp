#include "compiled.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "evaluate.h"
#include "fktint.h"
#include "functions.h"
#include "operators.h"
#include "reader.h"

namespace fktint {
namespace detail {
namespace {

// Writes down each step the reader takes; values are only stack places.
class RecordingBackend {
public:
    struct Value {};

    explicit RecordingBackend(std::vector<Step>& steps) : steps_(steps) {}

    std::size_t StackSize() const { return maxDepth_; }

    Value Constant(double v) { return Push({StepCode::Constant, 0, 0, v, nullptr}); }
    Value VarX() { return Push({StepCode::VarX, 0, 0, 0.0, nullptr}); }
    Value ParamP() { return Push({StepCode::ParamP, 0, 0, 0.0, nullptr}); }
    Value ParamQ() { return Push({StepCode::ParamQ, 0, 0, 0.0, nullptr}); }
    Value ParamR() { return Push({StepCode::ParamR, 0, 0, 0.0, nullptr}); }
    void Error(std::uint8_t code) { steps_.push_back({StepCode::Error, code, 0, 0.0, nullptr}); }
    Value Negate(Value) { return Keep({StepCode::Negate, 0, 0, 0.0, nullptr}); }
    Value Apply(unsigned char op, Value, Value) {
        --depth_;
        return Keep({StepCode::Apply, op, 0, 0.0, nullptr});
    }
    Value Floor(Value) { return Keep({StepCode::Floor, 0, 0, 0.0, nullptr}); }
    Value Abs(Value) { return Keep({StepCode::Abs, 0, 0, 0.0, nullptr}); }
    Value Call(const FunctionEntry& f, Value, int depth) { return Keep({StepCode::Call, 0, depth, 0.0, &f}); }

private:
    Value Push(const Step& s) {
        steps_.push_back(s);
        maxDepth_ = std::max(maxDepth_, ++depth_);
        return {};
    }

    Value Keep(const Step& s) {
        steps_.push_back(s);
        return {};
    }

    std::vector<Step>& steps_;
    std::size_t depth_ = 0;
    std::size_t maxDepth_ = 0;
};

double Run(const std::vector<Step>& steps, double x, double* stack) {
    double* top = stack - 1;  // the topmost value
    for (const Step& s : steps) {
        switch (s.code) {
            case StepCode::Constant:
                *++top = s.value;
                break;
            case StepCode::VarX:
                *++top = x;
                break;
            case StepCode::ParamP:
                *++top = fktint::ParamP;
                break;
            case StepCode::ParamQ:
                *++top = fktint::ParamQ;
                break;
            case StepCode::ParamR:
                *++top = fktint::ParamR;
                break;
            case StepCode::Error:
                CalcError = s.op;
                break;
            case StepCode::Negate:
                *top = -*top;
                break;
            case StepCode::Apply: {
                const double r = *top--;
                *top = ApplyOperator(s.op, *top, r);
                break;
            }
            case StepCode::Floor:
                *top = WholePart(*top);
                break;
            case StepCode::Abs:
                *top = std::fabs(*top);
                break;
            case StepCode::Call:
                *top = ComputeFunction(*s.function, *top, s.depth);
                break;
        }
    }
    return *top;
}

}  // namespace
}  // namespace detail

CompiledFormula Compile(std::string_view text) {
    CompiledFormula f;
    if (text.empty()) return f;
    detail::RecordingBackend backend(f.steps_);
    detail::ReadFormula(text, 0, backend);
    f.stackSize_ = backend.StackSize();
    f.steps_.shrink_to_fit();
    return f;
}

double Evaluate(const CompiledFormula& formula, double x) {
    if (formula.steps_.empty()) {
        CalcError = 1;
        return 0.0;
    }
    CalcError = 0;
    constexpr std::size_t Local = 64;
    double v = 0.0;
    if (formula.stackSize_ <= Local) {
        std::array<double, Local> stack;
        v = detail::Run(formula.steps_, x, stack.data());
    } else {
        std::vector<double> stack(formula.stackSize_);
        v = detail::Run(formula.steps_, x, stack.data());
    }
    return detail::ClampResult(v);
}

}  // namespace fktint
