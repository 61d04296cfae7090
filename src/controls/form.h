#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vorpex {

// What every window of the program shares: the list of its components in creation order,
// controls inside panels included. Translation, skin layout and skin loading walk that order,
// and language files and skins address the components by their object names.
class TForm
{
public:
    virtual ~TForm() = default;

    virtual QWidget *formWidget() = 0;
    QList<QObject *> components() const;

    template <class T> T *addComponent(T *component, const QString &name = QString())
    {
        if (!name.isEmpty())
            component->setObjectName(name);
        m_components.append(QPointer<QObject>(component));
        return component;
    }

private:
    QList<QPointer<QObject>> m_components;
};

// The window a component belongs to (the component itself when it is one), or none.
TForm *formOf(QObject *component);
// The name of that window; empty when the component belongs to none.
QString OwnerFormName(QObject *component);

} // namespace vorpex
