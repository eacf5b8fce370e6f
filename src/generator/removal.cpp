#include "solver/reference.h"

void TPuzzle::RemoveCircles(bool deep, TSymmetry symmetry)
{
    reference::RemoveCircles(*this, deep, symmetry);
}
