; The gate steps, in every tick of a group before its tracks are stepped: a
; channel that a track of this group holds counts its note's length down and
; is released when it runs out; one whose owner no longer plays is freed.

; HL = the channel's state; return unless it is in use and its owner bit 7
; (the effect group) is as RETURN_IF leaves it; HL = the owner.
gate_channel_of_group macro return_if
  current_channel_to_hl
  bit CHANNEL_IN_USE, (hl)
  ret z
  inc hl
  inc hl
  bit 7, (hl)
  ret return_if
  endm

  org $4C09
effect_gate_step:
  gate_channel_of_group z
  jr count_gate

  org $4C1B
music_gate_step:
  gate_channel_of_group nz
; HL = the channel's owner.
count_gate:
  inc hl
  inc hl
  ld e, (hl)
  inc hl
  ld d, (hl)
  ld a, (de)
  cp TRACK_RUNNING
  jp c, free_channel
  inc hl
  inc hl
  ld a, (hl)
  and a
  ret z
  dec a
  ld (hl), a
  ret nz
; HL = the channel's gate: a note not yet sounded is dropped, any other goes
; to its release (start pending, phase 01).
release_request:
  ld de, $10000 - CHANNEL_GATE
  add hl, de
  bit CHANNEL_START_PENDING, (hl)
  jp nz, free_channel
  ld a, (hl)
  or $50
  and $DF
  ld (hl), a
  ret

; HL = the field at offset A of the channel record; the four records lie in
; one page.
channel_field:
  ld hl, w_sound_chan_ptr
  add a, (hl)
  inc hl
  ld h, (hl)
  ld l, a
  ret
