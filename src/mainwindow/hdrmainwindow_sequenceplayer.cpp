// The sequence player's play parameters in a project.
#include "csequenceplayer.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"

#include <QSettings>

// Stores the sequence player's play parameters in a project under the "SequencePlayer/" keys and
// reads them back. Both directions do nothing without a player. The play mode travels as text
// through ToString and FromString, the rest as plain values. A key renamed in one method must be
// renamed in the other, or reading falls back to the default.
void HDRMainWindow::WriteSequencePlayerKeys(QSettings& project) const
{
    if (!m_pSequencePlayer)
        return;
    const SPlayParam& p = m_pSequencePlayer->m_PlayParam;
    project.setValue(QStringLiteral("SequencePlayer/ePlayMode"), SPlayParam::ToString(p.ePlayMode));
    project.setValue(QStringLiteral("SequencePlayer/bImageBlend"), p.bImageBlend);
    project.setValue(QStringLiteral("SequencePlayer/fSpeed"), p.fSpeed);
    project.setValue(QStringLiteral("SequencePlayer/fDir"), p.fDir);
    project.setValue(QStringLiteral("SequencePlayer/fSequencePosRel"), p.fSequencePosRel);
    project.setValue(QStringLiteral("SequencePlayer/fWeightBlendRel"), p.fWeightBlendRel);
}

void HDRMainWindow::ReadSequencePlayerKeys(QSettings& project)
{
    if (!m_pSequencePlayer)
        return;
    // Starts from a new set instead of the player's present one, so a key absent from the project
    // gets the default of SPlayParam, not a value left from the previous project.
    SPlayParam p;
    p.ePlayMode = SPlayParam::FromString(
        project.value(QStringLiteral("SequencePlayer/ePlayMode"), SPlayParam::ToString(p.ePlayMode)).toString());
    p.bImageBlend = project.value(QStringLiteral("SequencePlayer/bImageBlend"), p.bImageBlend).toBool();
    p.fSpeed = project.value(QStringLiteral("SequencePlayer/fSpeed"), p.fSpeed).toFloat();
    p.fDir = project.value(QStringLiteral("SequencePlayer/fDir"), p.fDir).toFloat();
    p.fSequencePosRel = project.value(QStringLiteral("SequencePlayer/fSequencePosRel"), p.fSequencePosRel).toFloat();
    p.fWeightBlendRel = project.value(QStringLiteral("SequencePlayer/fWeightBlendRel"), p.fWeightBlendRel).toFloat();
    // A damaged file must not leave the player with NaN or endless values.
    p.Sanitize();
    // Assigned after Sanitize, so unchecked values do not reach the player.
    m_pSequencePlayer->m_PlayParam = p;
}
