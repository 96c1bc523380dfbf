// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's window: the topic list on the left, the topic on the
// right, links between topics, back and forward.
#pragma once

#include "help/viewer/core/Request.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace mervik::help {

class TFprohlizec : public QWidget {
    Q_OBJECT
public:
    explicit TFprohlizec(QWidget* parent = nullptr);

    // A request of the program (the viewer's command line without the
    // program name): reads the help file anew, shows the page and brings
    // the window to the front. Returns Odpoved of the page shown.
    QString Zobraz(const QStringList& argumenty);

    // A topic of the file already read: links, the list, back and forward.
    void UkazTema(const QString& id);

    QString Zobrazene() const { return zobrazene_; } // id, empty on a message page


protected:
    void changeEvent(QEvent* event) override;

private:
    void Ukaz(const Stranka& s, bool doHistorie);
    void NaplnSeznam();
    void Vynes();
    void Tlacitka();

    NactenaNapoveda soubor_;
    QString cesta_;
    Historie historie_;
    QString zobrazene_;
    QString html_; // the page on show, as it came
    bool plnim_ = false;

private:
    // controls, found by their objectName from outside
    QListWidget* Seznam;
    QTextBrowser* Text;
    QPushButton* Bobsah;
    QPushButton* Bzpet;
    QPushButton* Bvpred;
};

} // namespace mervik::help
