/*
 * Builds the About box from a set of texts, lays it out in a grid and wires its two buttons. OK
 * accepts the dialog, while the system information button passes the registry, the launcher and
 * the message box to a free function that does the work. Closing the dialog schedules its
 * deletion, so it must be created with new if it is ever to be closed.
 */
#include "ui/frmAPropos.h"

#include <QGridLayout>

#include "ui/CadreDialogue.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"
#include "ui/logique/ContenuBilan.h"

namespace morvalis {

frmAPropos::frmAPropos(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent)
    : QDialog(parent),
      textes_(TextesDeLAPropos()),
      picIcon(Nommer(new QLabel(this), "picIcon")),
      lblTitle(Nommer(new QLabel(DepuisUtf8(textes_.titre), this), "lblTitle")),
      lblVersion(Nommer(new QLabel(DepuisUtf8(textes_.version), this), "lblVersion")),
      lblDescription(Nommer(
          new QLabel(DepuisUtf8(textes_.description), this),
          "lblDescription")),
      Line1(Nommer(new QFrame(this), "Line1")),
      lblDisclaimer(Nommer(new QLabel(DepuisUtf8(textes_.avertissement), this),
                           "lblDisclaimer")),
      cmdOK(Nommer(new QPushButton(DepuisUtf8(kLibelleOK), this), "cmdOK")),
      cmdSysInfo(Nommer(new QPushButton(DepuisUtf8(kLibelleSysInfo), this), "cmdSysInfo")),
      boite_(etat.services.boite),
      registre_(services.registre),
      lanceur_(services.lanceur) {
  setObjectName(QStringLiteral("frmAPropos"));
  PreparerCadreDialogue(*this, DepuisUtf8(textes_.titreFenetre), QSize(kLargeurAPropos, kHauteurAPropos));
  picIcon->setPixmap(IconeProgramme().pixmap(32, 32));
  picIcon->setFixedSize(32, 32);
  QFont grand = lblTitle->font();
  // The title is scaled from the label's own font, so it follows the user's settings: 10 points
  // become 16.
  grand.setPointSizeF(grand.pointSizeF() * 1.6);
  grand.setBold(true);
  lblTitle->setFont(grand);
  lblDescription->setWordWrap(true);
  lblDisclaimer->setWordWrap(true);
  // Sunken, a horizontal frame is the grey line over a white one.
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  // OK is both the default and the cancel button: Enter and Escape close the box.
  cmdOK->setDefault(true);
  ElargirBouton(*cmdOK);
  ElargirBouton(*cmdSysInfo);

  auto* grille = new QGridLayout(this);
  grille->addWidget(picIcon, 0, 0, Qt::AlignTop);
  grille->addWidget(lblTitle, 0, 1, 1, 2);
  grille->addWidget(lblVersion, 1, 1, 1, 2);
  grille->addWidget(lblDescription, 2, 1, 1, 2);
  // Row 3 holds no widget and takes the spare height, which pushes the line, the disclaimer and
  // the buttons to the bottom.
  grille->setRowStretch(3, 1);
  grille->addWidget(Line1, 4, 0, 1, 3);
  // The disclaimer spans rows 5 and 6, beside the two buttons stacked in column 2.
  grille->addWidget(lblDisclaimer, 5, 0, 2, 2, Qt::AlignTop);
  grille->addWidget(cmdOK, 5, 2);
  grille->addWidget(cmdSysInfo, 6, 2);
  grille->setColumnStretch(1, 1);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAPropos::StartSysInfo);
  // However it closes, by OK, Escape or the close box, the box is unloaded.
  connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void frmAPropos::StartSysInfo() {
  // The namespace is needed: without it the name would resolve to this method, which takes no
  // arguments.
  morvalis::StartSysInfo(registre_, existence_, lanceur_, boite_);
}

}  // namespace morvalis
