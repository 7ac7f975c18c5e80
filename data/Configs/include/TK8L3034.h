/* TK8L3034 (TK8 LCD microcontroller, 4K words ROM, 8x24 LCD, sigma-delta ADC): its registers, each at its own address, and their bits. */
#ifndef TK8L3034_H
#define TK8L3034_H

#include "TK8Core.h"

/* System registers. INTRQ/INTEN: interrupt requests and enables of the
   timers and the ADC; STKP bit 7 is the global interrupt enable. */
#define INTRQ TK8_SFR(0xC8) /* interrupt request flags */
#define INTEN TK8_SFR(0xC9) /* interrupt enables */
#define OSCM  TK8_SFR(0xCA) /* oscillator mode: CPUM1..0 (4..3), CLKMD (2), STPHX (1) */
#define WDTR  TK8_SFR(0xCC) /* watchdog clear: write 0x5A */
#define STKP  TK8_SFR(0xDF) /* stack pointer; bit 7 is GIE */
#define FADCIRQ TK8_BIT(0xC8, 3) /* ADC conversion done */
#define FT0IRQ  TK8_BIT(0xC8, 4)
#define FT1IRQ  TK8_BIT(0xC8, 5)
#define FADCIEN TK8_BIT(0xC9, 3)
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FT1IEN  TK8_BIT(0xC9, 5)
#define FCPUM1  TK8_BIT(0xCA, 4)
#define FCPUM0  TK8_BIT(0xCA, 3)
#define FCLKMD  TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX  TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */
#define FGIE    TK8_BIT(0xDF, 7) /* global interrupt enable */

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

/* Timers. The rate fields sit in bits 6..4 (divider 256 >> rate for T0 and
   the timer/counters, 128 >> rate for T1). Write T1CH before T1CL. */
#define T0M   TK8_SFR(0xD0) /* T0 mode: T0RATE2..0 (6..4, Fcpu/256 .. Fcpu/2), T0RTC (0) */
#define T0C   TK8_SFR(0xD1) /* T0 count, up to the overflow at 256 */
#define T1M   TK8_SFR(0xD2) /* T1 mode: T1CKS (7: 0 Fcpu, 1 Fhosc), T1RATE2..0 (6..4) */
#define T1CL  TK8_SFR(0xD3) /* T1 count, low byte (writing it loads both bytes) */
#define T1CH  TK8_SFR(0xD4) /* T1 count, high byte */
#define TMCTL TK8_SFR(0xDD) /* timer enables (3..0), green-mode run (5..4), PWM pin outputs (7..6) */
#define FT0RTC TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FT1CKS TK8_BIT(0xD2, 7)
#define FT0ENB TK8_BIT(0xDD, 0)
#define FT1ENB TK8_BIT(0xDD, 1)

/* ADC (Type3 layout) and its analog front end: charge pump, amplifiers,
   converter. */
#define ADM      TK8_SFR(0x80) /* ADC mode and input channel */
#define ADR      TK8_SFR(0x81) /* ADC rate and resolution */
#define ADB      TK8_SFR(0x82) /* ADC result */
#define ADCM     TK8_SFR(0x83) /* ADC reference voltage select */
#define ADCM1    TK8_SFR(0x84) /* ADC mode 1: gain of the modulator */
#define ADCM2    TK8_SFR(0x85) /* ADC mode 2: reference buffer */
#define ADCM3    TK8_SFR(0x86) /* ADC mode 3: input range */
#define ADCKS    TK8_SFR(0x87) /* ADC clock: 256 minus the Fosc periods of half an ADC clock */
#define OFFSET   TK8_SFR(0x88) /* ADC offset trim */
#define OSR      TK8_SFR(0x89) /* ADC over-sampling ratio */
#define VREG     TK8_SFR(0x8A) /* regulator control */
#define CPM      TK8_SFR(0x8B) /* charge pump mode: AVE voltage */
#define CPCKS    TK8_SFR(0x8C) /* charge pump clock */
#define AMPM     TK8_SFR(0x8D) /* amplifier gain */
#define AMPM2    TK8_SFR(0x8E) /* amplifier mode 2 */
#define AMPCHOP  TK8_SFR(0x8F) /* amplifier chopper frequency */
#define AMPCKS   TK8_SFR(0x90) /* amplifier clock */
#define AMPCHS   TK8_SFR(0x91) /* amplifier input channel */
#define PGIA1G1  TK8_SFR(0x92) /* PGIA1 first-stage gain */
#define PGIA1G2  TK8_SFR(0x93) /* PGIA1 second-stage gain */
#define PGIA1CKS TK8_SFR(0x94) /* PGIA1 chopper clock */
#define PGIA2G1  TK8_SFR(0x95) /* PGIA2 first-stage gain */
#define PGIA2G2  TK8_SFR(0x96) /* PGIA2 second-stage gain */
#define PGIA2CKS TK8_SFR(0x97) /* PGIA2 chopper clock */
#define AFEC1    TK8_SFR(0x98) /* analog control 1: references and charge pump */
#define AFEC2    TK8_SFR(0x99) /* analog control 2: amplifier and reference select */
#define AFEC3    TK8_SFR(0x9A) /* analog control 3: detector and converter */
#define AFEC4    TK8_SFR(0x9B) /* analog control 4: amplifiers of Type5 */
#define AFEC5    TK8_SFR(0x9C) /* analog control 5 */
#define FADENB    TK8_BIT(0x80, 7) /* ADC on */
#define FGCHS     TK8_BIT(0x80, 4) /* channel input on */
#define FAMPCKS   TK8_BIT(0x90, 0) /* amplifier clock from the chopper */
#define FBGRENB   TK8_BIT(0x98, 7) /* band-gap reference on */
#define FCPRENB   TK8_BIT(0x98, 6) /* charge pump regulator on */
#define FCPON     TK8_BIT(0x98, 5) /* charge pump on */
#define FCPAUTO   TK8_BIT(0x98, 4) /* charge pump in auto mode */
#define FCPSTS    TK8_BIT(0x98, 3) /* charge pump status */
#define FACMENB   TK8_BIT(0x98, 2) /* analog common voltage on */
#define FAVDDRENB TK8_BIT(0x98, 1) /* AVDDR regulator on */
#define FAVENB    TK8_BIT(0x98, 0) /* AVE output on */
#define FAMPENB   TK8_BIT(0x99, 7) /* amplifier on */
#define FCHPENB   TK8_BIT(0x99, 6) /* chopper on */
#define FRVS0     TK8_BIT(0x99, 5) /* reference select bit 0 */
#define FRVS1     TK8_BIT(0x99, 4) /* reference select bit 1 */
#define FRVS      TK8_BIT(0x99, 3) /* external reference */
#define FWRS0     TK8_BIT(0x99, 2) /* write-protect release */
#define FACMSEL   TK8_BIT(0x99, 1) /* ACM level */
#define FAVESEL   TK8_BIT(0x99, 0) /* AVE level */
#define FDTENB    TK8_BIT(0x9A, 7) /* voltage detector on */
#define FDTSEL    TK8_BIT(0x9A, 6) /* detector level */
#define FGXENB    TK8_BIT(0x9A, 5) /* GX input on */
#define FGRENB    TK8_BIT(0x9A, 4) /* GR input on */
#define FUGBH     TK8_BIT(0x9A, 3) /* unity-gain buffer high */
#define FAVDDRSEL TK8_BIT(0x9A, 2) /* AVDDR voltage */
#define FADCKINV  TK8_BIT(0x9A, 1) /* ADC clock inverted */
#define FADCHOP   TK8_BIT(0x9A, 0) /* ADC chopper on */
#define FINRENB   TK8_BIT(0x9B, 7) /* input resistor on */
#define FAREGEN1  TK8_BIT(0x9B, 6) /* regulator 1 on */
#define FAREGEN2  TK8_BIT(0x9B, 5) /* regulator 2 on */
#define FPGIA1ENB TK8_BIT(0x9B, 4) /* PGIA1 on */
#define FPGIA2ENB TK8_BIT(0x9B, 3) /* PGIA2 on */
#define FOP1ENB   TK8_BIT(0x9B, 2) /* OP1 on */
#define FOP1UGB   TK8_BIT(0x9B, 1) /* OP1 unity gain */
#define FOP2ENB   TK8_BIT(0x9B, 0) /* OP2 on */
#define FOP2UGB   TK8_BIT(0x9C, 7) /* OP2 unity gain */
#define FLVBAT    TK8_BIT(0x9C, 6) /* low-battery input: 0 VBAT/2, 1 VBAT/4 */

/* LCD driver (Type3: single-bit options and the LCD RAM bank select). */
#define LCDM    TK8_SFR(0x9D) /* LCD mode: clock, P3 segments, bias, duty, frame (the layout of the chip) */
#define VLCD    TK8_SFR(0x9E) /* LCD voltage: duty (5..4), voltage (3..1) */
#define LCDM1   TK8_SFR(0x9F) /* LCD bias resistor select */
#define LCDM2   TK8_SFR(0xA0) /* LCD charge pump output voltage */
#define LCDCTL  TK8_SFR(0xA1) /* LCD control */
#define LCDCTL1 TK8_SFR(0xA2) /* LCD control 1: single-bit options */
#define FLCDENB  TK8_BIT(0xA1, 7) /* LCD driver on */
#define FCPEN    TK8_BIT(0xA1, 6) /* charge pump on */
#define FLCDBNK  TK8_BIT(0xA1, 5) /* LCD RAM bank 1 */
#define FLCDREF  TK8_BIT(0xA1, 4) /* internal LCD reference */
#define FVPPINTL TK8_BIT(0xA1, 3) /* VPP from the internal source */
#define FBGRSEL  TK8_BIT(0xA1, 2) /* band-gap reference for the LCD */
#define FRCLK    TK8_BIT(0xA2, 7) /* LCD clock: 0 Fcpu/128, 1 ILRC */
#define FP3SEG   TK8_BIT(0xA2, 6) /* P3 pins as segments */
#define FLCDBIAS TK8_BIT(0xA2, 5) /* bias: 0 1/3, 1 1/2 */
#define FLCDRATE TK8_BIT(0xA2, 4) /* frame rate: 0 32 Hz, 1 64 Hz */
#define FLCDTYPE TK8_BIT(0xA2, 3) /* driver: 0 resistor, 1 charge pump */
#define FCOMSEL  TK8_BIT(0xA2, 2) /* COM pins: 0 on P2, 1 on P5 */
#define FP2SEG   TK8_BIT(0xA2, 1) /* P2 pins as segments */

#endif
