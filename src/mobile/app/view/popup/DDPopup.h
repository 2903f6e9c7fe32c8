#pragma once

#include "mobile/app/view/popup/PanelPopup.h"
#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

class Scroller;

/// One row of a pick list.
class ListItem : public BasicComponent
{
public:
    /// `fixFont` picks the face that has every script, for the list of languages.
    explicit ListItem(QString label = "OK", quint32 id = 0, QSizeF size = {160, 80}, bool selected = false,
                      bool fixFont = false);

    quint32 id() const { return m_id; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

private:
    void draw();

    QString m_label;
    quint32 m_id;
    QSizeF m_size;
    bool m_selected;
    bool m_fixFont;
};

/// The pick list: a tap on a row hands its id to the caller. It never closes itself.
class DDPopup : public PanelPopup
{
    Q_OBJECT

public:
    struct Option
    {
        quint32 id = 0;
        QString name;
    };
    using Choice = std::function<void(quint32 id)>;

    /// `selected` is the id to highlight; 0 for none. The callback must cope with its owner's end
    /// unless the owner lives as long as the screen does.
    DDPopup(const QString &title, const QList<Option> &options, quint32 selected, Choice callback);

    /// For any records with an `id` and a `name`.
    template<class Record>
    DDPopup(const QString &title, const RefList<Record> &records, quint32 selected, Choice callback)
        : DDPopup(title, optionsOf(records), selected, std::move(callback))
    {
    }

private:
    template<class Record>
    static QList<Option> optionsOf(const RefList<Record> &records)
    {
        QList<Option> options;
        for (const Ref<Record> &record : records)
            options.append({record->id, std::invoke(&Record::name, record)});
        return options;
    }

    void wire(ListItem *row);

    Choice m_callback;
    QList<ListItem *> m_rows;
    Scroller *m_scroller;
};
