// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QImage>

namespace tardomil {

// The program's icon: a corner of the field with the robot, the ball, an opponent
// and the goal, in whole cells of a few solid colours on an 8 x 8 grid.
// lado: the picture's side in pixels, a multiple of 8 so that every cell stays sharp.
QImage ImagemDoIcone(int lado);

// The window icon, 32 x 32.
QIcon IconeDoTardomil();

}  // namespace tardomil
