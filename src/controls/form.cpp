/*
 * Holds components by guarded pointers, so destroyed ones drop out of the list, and finds a
 * component's form by climbing its QObject parents.
 */
#include "controls/form.h"

namespace vorpex {

QList<QObject *> TForm::components() const
{
    QList<QObject *> alive;
    alive.reserve(m_components.size());
    for (const QPointer<QObject> &c : m_components) {
        if (c)
            alive.append(c.data());
    }
    return alive;
}

TForm *formOf(QObject *component)
{
    for (QObject *o = component; o; o = o->parent()) {
        // TForm is no QObject, so the cast crosses to a sibling base.
        if (auto *form = dynamic_cast<TForm *>(o))
            return form;
    }
    return nullptr;
}

QString OwnerFormName(QObject *component)
{
    TForm *form = formOf(component);
    return form ? form->formWidget()->objectName() : QString();
}

} // namespace vorpex
