#pragma once
#include <QIcon>

namespace tardomil {

// The program's own 32 x 32 icon: a corner of the field with the robot, the ball,
// an opponent and the goal, in a handful of solid colours.
QIcon IconeDoTardomil();

}  // namespace tardomil
