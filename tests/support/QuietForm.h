// A form that takes every event the window tells it and does nothing with it, for the programs
// that drive a real window (a benchmark, a showcase) and care only for a few events, if any.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace quintrix {

class QuietForm : public FormEvents {
public:
    void FormShow() override {}
    void FormClose() override {}
    void BoardMouseDown(int, int) override {}
    void BoardMouseMove(int, int) override {}
    void BoardClick() override {}
    void ButtonStartGameClick() override {}
    void Timer1Timer() override {}
    void AppIdle() override {}
    void AppException(const std::string&) override {}
};

}  // namespace quintrix
