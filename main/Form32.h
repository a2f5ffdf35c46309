// The frequency and delay charts of Trinca.
#pragma once

#include "main/ChartWindow.h"

namespace mainwin {

class Form32 : public ChartWindow {
  public:
    Form32();

  protected:
    double step(int chart, int game) const override;
    void keepIndex(int index) override;
};

}  // namespace mainwin
