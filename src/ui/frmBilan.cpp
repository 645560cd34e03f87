#include "ui/frmBilan.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <charconv>

#include "shell/Version.h"
#include "ui/CadreDialogue.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

QString LigneBilanAffichee(std::string_view ligne) {
  std::int64_t nombre = 0;
  const auto lu = std::from_chars(ligne.data(), ligne.data() + ligne.size(), nombre);
  if (lu.ec != std::errc() || lu.ptr == ligne.data()) return DepuisWindows1252(ligne);
  const auto chiffres = static_cast<std::size_t>(lu.ptr - ligne.data());
  return NombreAffiche(nombre) + DepuisWindows1252(ligne.substr(chiffres));
}

frmBilan::frmBilan(const BilanAvecFichiers& bilan, QWidget* parent)
    : QDialog(parent),
      lblBilan(Nommer(new QLabel(this), "lblBilan")),
      lblCible(Nommer(new QLabel(this), "lblCible")),
      lblJournal(Nommer(new QLabel(this), "lblJournal")),
      cmdOK(Nommer(new QPushButton(QStringLiteral("OK"), this), "cmdOK")),
      cmdVoirJournal(
          Nommer(new QPushButton(QStringLiteral("Voir le journal"), this), "cmdVoirJournal")) {
  setObjectName(QStringLiteral("frmBilan"));
  setWindowTitle(QString::fromUtf8(kTitreProgramme.data(), kTitreProgramme.size()));
  setWindowIcon(IconeProgramme());
  QStringList lignes;
  for (const std::string& ligne : bilan.lignes) lignes << LigneBilanAffichee(ligne);
  lblBilan->setText(lignes.join(u'\n'));
  lblCible->setText(QStringLiteral("Fichier cible : ") + DepuisNomSysteme(bilan.nomCible));
  lblJournal->setText(QStringLiteral("Journal : ") + DepuisNomSysteme(bilan.nomJournal));
  for (QLabel* libelle : {lblBilan, lblCible, lblJournal}) {
    libelle->setTextFormat(Qt::PlainText);
    libelle->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  cmdOK->setDefault(true);
  ElargirBouton(*cmdOK);
  ElargirBouton(*cmdVoirJournal);
  auto* boutons = new QDialogButtonBox(this);
  boutons->addButton(cmdVoirJournal, QDialogButtonBox::ActionRole);
  boutons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdVoirJournal, &QPushButton::clicked, this, [this] {
    journalDemande_ = true;
    accept();
  });

  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(lblBilan);
  colonne->addSpacing(fontMetrics().height() / 2);
  colonne->addWidget(lblCible);
  colonne->addWidget(lblJournal);
  colonne->addWidget(boutons);
  // The box takes the size of its texts, at any scale: no line is ever wrapped or cut.
  colonne->setSizeConstraint(QLayout::SetFixedSize);
}

bool AfficherBilan(QWidget* parent, const BilanAvecFichiers& bilan) {
  frmBilan boite(bilan, parent);
  boite.exec();
  return boite.JournalDemande();
}

}  // namespace morvalis
