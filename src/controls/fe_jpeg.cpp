/*
 * Loads a stored picture with the current JPEG settings and the widget's device pixel ratio.
 */
#include "controls/fe_jpeg.h"

#include "platform/picture_loader.h"

namespace vorpex {

TFEJpeg::TFEJpeg(QWidget *parent) : TImage(parent) {}

void TFEJpeg::loadFromFile(const QString &storedPath)
{
    setPicture(loadPicture(storedPath, m_settings, devicePixelRatioF()));
}

} // namespace vorpex
