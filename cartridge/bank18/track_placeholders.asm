; PLACEHOLDERS of the channel output: the gate steps do nothing and the
; channel output only frees a channel whose owner no longer plays (so that
; the channel records read as they will: SoundDriverRunsTranslated's last
; check relies on it), so a note's channel record is filled but nothing
; sounds.
  org $4C09
effect_gate_step:
  ret
  org $4C1B
music_gate_step:
  ret
  org $4C54
channel_output:
  ld hl, w_sound_chan_ptr
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  bit 7, (hl)
  ret z
  push hl
  inc hl
  inc hl
  inc hl
  inc hl
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld a, (hl)
  pop hl
  cp TRACK_RUNNING
  ret nc
  ld (hl), 0
  ret
