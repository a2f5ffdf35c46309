// The frequency and delay charts of Mega Sena and Super Sena.
#pragma once

#include "main/ChartWindow.h"

namespace mainwin {

class Form3 : public ChartWindow {
  public:
    Form3();

  protected:
    double step(int chart, int game) const override;
};

}  // namespace mainwin
