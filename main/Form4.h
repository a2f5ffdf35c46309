// The frequency and delay charts of Quina.
#pragma once

#include "main/ChartWindow.h"

namespace mainwin {

class Form4 : public ChartWindow {
  public:
    Form4();

  protected:
    double step(int chart, int game) const override;
    void keepIndex(int index) override;
};

}  // namespace mainwin
