; The walks over the track records of a group and over the four channels: set
; one up, process the current record, call next, and repeat while next
; returns Z clear.

  org $4144
walk_effect_group:
  ld hl, w_sound_tracks
  jr walk_music_group.start
  org $414B
walk_music_group:
  ld hl, SOUND_MUSIC_TRACKS
.start:
  ld a, 4
  ld (w_sound_loop_count), a
  ld a, l
  ld (w_sound_track_ptr), a
  ld a, h
  ld (w_sound_track_ptr + 1), a
  ret

; Z set after the last record; else the pointer is on the next one.
  org $415F
next_track:
  ld hl, w_sound_loop_count
  dec (hl)
  ret z
  inc hl
  ld a, (hl)
  add a, TRACK_RECORD_SIZE
  ld (hl+), a
  ld a, (hl)
  adc a, 0
  ld (hl), a
  ret

; One channel's walk, for the note events.
walk_one_channel macro record, register
  ld de, record
  ld c, register
  ld a, 1
  jr start_channel_walk
  endm

  org $416F
walk_channel_1:
  walk_one_channel w_sound_channels, $12
walk_channel_2:
  walk_one_channel w_sound_channels + CHANNEL_RECORD_SIZE, $17
walk_channel_3:
  walk_one_channel w_sound_channels + 2 * CHANNEL_RECORD_SIZE, $1C
walk_channel_4:
  walk_one_channel w_sound_channels + 3 * CHANNEL_RECORD_SIZE, $21

walk_all_channels:
  ld a, 4
  ld de, w_sound_channels
  ld c, $12
; A channels from the record at DE, whose NRx2 register's low byte is C.
start_channel_walk:
  ld hl, w_sound_chan_count
  ld (hl+), a
  ld (hl), e
  inc hl
  ld (hl), d
  inc hl
  ld (hl), c
  ret

; Z set after the last channel; else the pointer and register are on the next.
  org $41A4
next_channel:
  ld hl, w_sound_chan_count
  dec (hl)
  ret z
  inc hl
  ld a, (hl)
  add a, CHANNEL_RECORD_SIZE
  ld (hl+), a
  ld a, (hl)
  adc a, 0
  ld (hl+), a
  ld a, (hl)
  add a, 5
  ld (hl), a
  ret
